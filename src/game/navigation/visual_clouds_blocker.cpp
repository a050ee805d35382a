#include "game/navigation/visual_clouds_blocker.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/runtime.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/canvas.hpp"

namespace Quorbel::Rerudar {
namespace {

struct CloudState {
    VisualCloudsBlocker::CloudIn OnCloudIn;
    VisualCloudsBlocker::CloudOut OnCloudOut;
    bool CloudsInProgress = false;
};

/// Most frames that the cloud waits, behind it, for what the arriving screen shows.
constexpr int MostFramesForArt = 30;

CloudState& Clouds()
{
    return Engine::Runtime::Get<CloudState>();
}

/// While the cloud covers the view, the screens beneath it load their art a page a frame, which would otherwise come
/// all in the frame that first shows a screen. What shows in front of the cloud, a banner or an advert, loads as ever.
void SpreadLoadsBelow(std::optional<int> sortingOrder)
{
    if (auto* graphics = Engine::Runtime::Find<Engine::Graphics>()) {
        graphics->SpreadLoadsBelow(sortingOrder);
    }
}

/// Waits until the arriving screen has been drawn whole, in a game whose frames are drawn.
Task<> AwaitArt(Engine::CancellationToken token)
{
    const auto* graphics = Engine::Runtime::Find<Engine::Graphics>();
    if (!graphics || graphics->FramesDrawn() == 0) {
        co_return;
    }
    const std::uint64_t drawnBefore = graphics->FramesDrawn();
    for (int frame = 0; frame < MostFramesForArt && (graphics->FramesDrawn() == drawnBefore || graphics->LeftOutArt());
         ++frame) {
        co_await NextFrame(token);
    }
}

/// Starts every handler, and gives the task of the last.
Task<> Raise(const VisualCloudsBlocker::CloudIn& event)
{
    Task<> last = CompletedTask();
    event.ForEach([&last](auto& handler) { last = handler(); });
    return last;
}

} // namespace

ENGINE_REGISTER_COMPONENT(VisualCloudsBlocker);

VisualCloudsBlocker::CloudIn& VisualCloudsBlocker::OnCloudIn()
{
    return Clouds().OnCloudIn;
}

VisualCloudsBlocker::CloudOut& VisualCloudsBlocker::OnCloudOut()
{
    return Clouds().OnCloudOut;
}

Task<> VisualCloudsBlocker::Cover()
{
    return Raise(OnCloudIn());
}

Task<> VisualCloudsBlocker::Uncover()
{
    return Raise(OnCloudOut());
}

bool VisualCloudsBlocker::CloudsInProgress()
{
    return Clouds().CloudsInProgress;
}

bool VisualCloudsBlocker::IsBlocking() const
{
    return blocker->IsActiveSelf();
}

void VisualCloudsBlocker::OnDestroy()
{
    SpreadLoadsBelow(std::nullopt);
}

void VisualCloudsBlocker::Awake()
{
    Add(OnCloudIn().Add([this] { return BlockView(); }));
    Add(OnCloudOut().Add([this] { return UnBlockView(); }));
}

Task<> VisualCloudsBlocker::BlockView()
{
    Clouds().CloudsInProgress = true;
    blocker->SetActive(true);
    Log::Info("CLOUD IN");
    _anim->SetTrigger("In");
    co_await Delay(std::chrono::milliseconds(_inDelayMS), Lifetime());
    if (const Ref<Engine::Canvas> canvas = Object().GetComponentInParents<Engine::Canvas>()) {
        SpreadLoadsBelow(canvas->SortingOrder());
    }
    Clouds().CloudsInProgress = false;
}

Task<> VisualCloudsBlocker::UnBlockView()
{
    Clouds().CloudsInProgress = true;
    co_await AwaitArt(Lifetime());
    SpreadLoadsBelow(std::nullopt);
    Log::Info("CLOUD OUT");
    _anim->SetTrigger("Out");
    co_await Delay(std::chrono::milliseconds(_outDelayMS), Lifetime());
    blocker->SetActive(false);
    Clouds().CloudsInProgress = false;
}

} // namespace Quorbel::Rerudar

#include "game/navigation/visual_clouds_blocker.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/runtime.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"

namespace Quorbel::Rerudar {
namespace {

struct CloudState {
    VisualCloudsBlocker::CloudIn OnCloudIn;
    VisualCloudsBlocker::CloudOut OnCloudOut;
    bool CloudsInProgress = false;
};

CloudState& Clouds()
{
    return Engine::Runtime::Get<CloudState>();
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
    Clouds().CloudsInProgress = false;
}

Task<> VisualCloudsBlocker::UnBlockView()
{
    Clouds().CloudsInProgress = true;
    Log::Info("CLOUD OUT");
    _anim->SetTrigger("Out");
    co_await Delay(std::chrono::milliseconds(_outDelayMS), Lifetime());
    blocker->SetActive(false);
    Clouds().CloudsInProgress = false;
}

} // namespace Quorbel::Rerudar

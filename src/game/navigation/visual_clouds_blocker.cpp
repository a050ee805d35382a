#include "game/navigation/visual_clouds_blocker.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/listener_list.hpp"
#include "engine/core/runtime.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"

namespace Quorbel::Rerudar {
namespace {

using CloudEvent = Engine::ListenerList<std::function<Task<>()>>;

struct CloudState {
    CloudEvent OnCloudIn;
    CloudEvent OnCloudOut;
    bool CloudsInProgress = false;
};

CloudState& Clouds()
{
    return Engine::Runtime::Get<CloudState>();
}

/// Starts every handler, and gives the task of the last.
Task<> Raise(const CloudEvent& event)
{
    Task<> last = CompletedTask();
    event.ForEach([&last](auto& handler) { last = handler(); });
    return last;
}

} // namespace

ENGINE_REGISTER_COMPONENT(VisualCloudsBlocker);

Task<> VisualCloudsBlocker::Cover()
{
    return Raise(Clouds().OnCloudIn);
}

Task<> VisualCloudsBlocker::Uncover()
{
    return Raise(Clouds().OnCloudOut);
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
    Add(Clouds().OnCloudIn.Add([this] { return BlockView(); }));
    Add(Clouds().OnCloudOut.Add([this] { return UnBlockView(); }));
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

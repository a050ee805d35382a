#pragma once

#include "engine/core/listener_list.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

#include <functional>

namespace Engine {
class Animator;
}

namespace Quorbel::Rerudar {

/// The cloud behind which main screens change: the one that leaves covers the view, and the one that arrives uncovers
/// it. Anybody may do either without a reference. While no cloud is loaded, both end at once.
class VisualCloudsBlocker final : public Engine::Component {
public:
    /// Handlers that cover and uncover the view. Each blocker adds its own while it lives.
    using CloudIn = Engine::ListenerList<std::function<Task<>()>>;
    using CloudOut = Engine::ListenerList<std::function<Task<>()>>;
    static CloudIn& OnCloudIn();
    static CloudOut& OnCloudOut();

    /// Raise those events and give the task of the handler added last. Nothing can be pressed from the start of a
    /// cover to the end of the next uncover.
    static Task<> Cover();
    static Task<> Uncover();

    /// The cloud is moving. It is not while it rests over the view.
    static bool CloudsInProgress();

    bool IsBlocking() const;

private:
    void Awake() override;
    void OnDestroy() override;

    Task<> BlockView();
    Task<> UnBlockView();

    Ref<Engine::Animator> _anim;
    int _inDelayMS = 1000;
    int _outDelayMS = 1000;
    Ref<Engine::SceneObject> blocker;

    ENGINE_FIELDS(VisualCloudsBlocker, (), _anim, _inDelayMS, _outDelayMS, blocker)
};

} // namespace Quorbel::Rerudar

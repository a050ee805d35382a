#pragma once

#include "engine/scene/component.hpp"
#include "framework/ui_scenes/ui_animation.hpp"

namespace Engine {
class Canvas;
}

namespace UiScenes {

/// What the panels of one kind share: where their canvas is drawn while they leave and while they stay, and how they
/// move.
class AnimatedUIPanelParameters final : public Engine::AAsset {
public:
    int BackgroundSortOrder() const { return _backgroundSortOrder; }
    int ForegroundSortOrder() const { return _foregroundSortOrder; }
    const ScriptableUIAnimation& Animation() const { return *_animation; }

private:
    void Validate() override;

    int _backgroundSortOrder = 0;
    int _foregroundSortOrder = 0;
    Asset<ScriptableUIAnimation> _animation;

    ENGINE_FIELDS(AnimatedUIPanelParameters, (), _backgroundSortOrder, _foregroundSortOrder, _animation)
};

/// Brings a panel in and out. Each show or hide first ends the running one at its end state, so the later call decides.
/// From the start of a hide until the next show, nothing on the panel can be pressed.
class AnimatedUIPanel : public Engine::Component {
public:
    /// Leaves the panel hidden.
    void Initialize();

    virtual Task<> Show(bool skipAnimation);
    virtual Task<> Hide(bool skipAnimation);

    bool IsAnimating() const { return !_animation.IsCompleted(); }

    Observable<> OnShowStart() const { return _onShowStart; }
    Observable<> OnShowEnd() const { return _onShowEnd; }
    Observable<> OnHideStart() const { return _onHideStart; }
    Observable<> OnHideEnd() const { return _onHideEnd; }

protected:
    void Validate() override;
    void OnDestroy() override;

private:
    CancellationToken TakeOver();
    void AcceptPresses(bool accept);

    Ref<Engine::Canvas> _targetCanvas;
    Ref<Engine::SceneObject> _panel;
    Asset<AnimatedUIPanelParameters> _parameters;
    bool _initialized = false;
    Subject<> _onShowStart;
    Subject<> _onShowEnd;
    Subject<> _onHideStart;
    Subject<> _onHideEnd;
    Task<> _animation;
    CancellationTokenSource _animationCancellationTokenSource;

    ENGINE_FIELDS(AnimatedUIPanel, (), _targetCanvas, _panel, _parameters)
};

} // namespace UiScenes

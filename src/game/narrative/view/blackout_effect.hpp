#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/canvas.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {

/// The spotlight: a mask that closes in on its target from beyond the screen's edges, and stays on it if it moves. A
/// target that is scrolled out of view is scrolled into it first.
/// What the mask looks like, and the darkness round it, is drawn by the objects below `_maskRect`.
class BlackoutEffect final : public Engine::Component {
public:
    /// With no target, the mask closes in on its own present size.
    void ShowEffect();
    void HideEffect();

    /// Takes effect at the next `ShowEffect`.
    void SetMaskRect(Ref<Engine::SceneObject> rect) { _targetRect = std::move(rect); }

private:
    void OnAssembled() override;
    void LateUpdate() override { FollowTarget(); }

    void BringIntoView() const;
    void FollowTarget();
    void OpenWide();

    Ref<Engine::Canvas> _canvas;
    Ref<Engine::SceneObject> _maskRect;
    Seconds _animationTime = 500ms;
    OptionalRef<Engine::SceneObject> _targetRect;

    Ref<Engine::SceneObject> _litTarget;
    CancellationTokenSource _animation;

    ENGINE_FIELDS(BlackoutEffect, (), _canvas, _maskRect, _animationTime, _targetRect)
};

} // namespace Quorbel::Rerudar

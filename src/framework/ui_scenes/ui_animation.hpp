#pragma once

#include "engine/animation/tween.hpp"
#include "framework/prelude.hpp"

namespace UiScenes {

/// How a panel comes and goes. The animations run in real time, and a cancelled one jumps to its end and ends normally.
class ScriptableUIAnimation : public Engine::AAsset {
public:
    virtual void Show(Engine::SceneObject& target) const = 0;
    virtual void Hide(Engine::SceneObject& target) const = 0;
    virtual Task<> ShowAnimation(Engine::SceneObject& target, CancellationToken cancellationToken) const = 0;
    virtual Task<> HideAnimation(Engine::SceneObject& target, CancellationToken cancellationToken) const = 0;

protected:
    Engine::TweenOptions Showing(CancellationToken token) const { return Lasting(_showDuration, std::move(token)); }
    Engine::TweenOptions Hiding(CancellationToken token) const { return Lasting(_hideDuration, std::move(token)); }

private:
    Engine::TweenOptions Lasting(Seconds duration, CancellationToken token) const;

    Seconds _hideDuration = 300ms;
    Seconds _showDuration = 300ms;
    Engine::Ease _ease = Engine::DefaultEase;

    ENGINE_FIELDS(ScriptableUIAnimation, (), _hideDuration, _showDuration, _ease)
};

/// Fades the target's canvas group, which is added when there is none.
class FadeUIAnimation final : public ScriptableUIAnimation {
public:
    void Show(Engine::SceneObject& target) const override;
    void Hide(Engine::SceneObject& target) const override;
    Task<> ShowAnimation(Engine::SceneObject& target, CancellationToken cancellationToken) const override;
    Task<> HideAnimation(Engine::SceneObject& target, CancellationToken cancellationToken) const override;

    ENGINE_FIELDS(FadeUIAnimation, (ScriptableUIAnimation))
};

/// Grows the target out of nothing, and shrinks it from wherever it stands.
class ScaleUIAnimation final : public ScriptableUIAnimation {
public:
    void Show(Engine::SceneObject& target) const override;
    void Hide(Engine::SceneObject& target) const override;
    Task<> ShowAnimation(Engine::SceneObject& target, CancellationToken cancellationToken) const override;
    Task<> HideAnimation(Engine::SceneObject& target, CancellationToken cancellationToken) const override;

private:
    float _showScale = 1.0F;
    float _hideScale = 0.0F;

    ENGINE_FIELDS(ScaleUIAnimation, (ScriptableUIAnimation), _showScale, _hideScale)
};

} // namespace UiScenes

/*
 * Two ways for a panel to come and go, by alpha and by scale. Show and Hide set the end state at
 * once, while the animated forms return a tween towards it. Both kinds take duration, easing,
 * clock and cancel behaviour from the shared base, so they differ only in the property they move
 * and in where they start.
 */
#include "framework/ui_scenes/ui_animation.hpp"

#include "engine/animation/fade.hpp"
#include "engine/assets/asset_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/canvas_group.hpp"

namespace UiScenes {
namespace {

Engine::CanvasGroup& GroupOf(Engine::SceneObject& target)
{
    return *target.GetOrAddComponent<Engine::CanvasGroup>();
}

} // namespace

ENGINE_REGISTER_ASSET(FadeUIAnimation);
ENGINE_REGISTER_ASSET(ScaleUIAnimation);

Engine::TweenOptions ScriptableUIAnimation::Lasting(Seconds duration, CancellationToken token) const
{
    return {
        .duration = duration,
        .ease = _ease,
        .timeline = Engine::Timeline::Real,
        .token = std::move(token),
        .onCancel = Engine::OnCancel::Complete,
    };
}

void FadeUIAnimation::Show(Engine::SceneObject& target) const
{
    GroupOf(target).SetAlpha(1.0F);
}

void FadeUIAnimation::Hide(Engine::SceneObject& target) const
{
    GroupOf(target).SetAlpha(0.0F);
}

Task<> FadeUIAnimation::ShowAnimation(Engine::SceneObject& target, CancellationToken cancellationToken) const
{
    // Puts alpha at 0 before the tween starts, so a half-faded target also begins from nothing.
    Hide(target);
    return Engine::TweenAlpha(GroupOf(target), 1.0F, Showing(std::move(cancellationToken)));
}

Task<> FadeUIAnimation::HideAnimation(Engine::SceneObject& target, CancellationToken cancellationToken) const
{
    // Jumps to full alpha first: a target at 0.4 goes to 1 and then fades to 0.
    Show(target);
    return Engine::TweenAlpha(GroupOf(target), 0.0F, Hiding(std::move(cancellationToken)));
}

void ScaleUIAnimation::Show(Engine::SceneObject& target) const
{
    target.Transform().SetScale(_showScale);
}

void ScaleUIAnimation::Hide(Engine::SceneObject& target) const
{
    target.Transform().SetScale(_hideScale);
}

Task<> ScaleUIAnimation::ShowAnimation(Engine::SceneObject& target, CancellationToken cancellationToken) const
{
    // Starts at zero and not at `_hideScale`: with a hide scale of 0.5, a hidden target drops from
    // 0.5 to 0 before it grows.
    target.Transform().SetScale(0.0F);
    return Engine::TweenScale(target, _showScale, Showing(std::move(cancellationToken)));
}

Task<> ScaleUIAnimation::HideAnimation(Engine::SceneObject& target, CancellationToken cancellationToken) const
{
    return Engine::TweenScale(target, _hideScale, Hiding(std::move(cancellationToken)));
}

} // namespace UiScenes

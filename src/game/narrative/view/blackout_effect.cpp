#include "game/narrative/view/blackout_effect.hpp"

#include "engine/animation/tween.hpp"
#include "engine/core/runtime.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/viewport.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(BlackoutEffect);

void BlackoutEffect::ShowEffect()
{
    const CancellationToken token = _animation.Restart();
    _litTarget = _targetRect;
    BringIntoView();
    FollowTarget();
    const Engine::Vec2 size = _litTarget ? _litTarget->Transform().WorldBounds().size : _maskRect->Transform().Size();
    OpenWide();
    _canvas->SetEnabled(true);
    Engine::TweenSizeDelta(*_maskRect, size, {.duration = _animationTime, .ease = Engine::Ease::Linear, .token = token})
        .Forget();
}

void BlackoutEffect::HideEffect()
{
    _animation.Cancel();
    _litTarget = nullptr;
    _canvas->SetEnabled(false);
}

// Not on waking: a narrative starts before its popup is shown, and so before this object is active.
void BlackoutEffect::OnAssembled()
{
    HideEffect();
    OpenWide();
}

// A target on a scrolling list, such as a building of the street, may lie past its edge.
void BlackoutEffect::BringIntoView() const
{
    if (_litTarget) {
        if (const auto scrollView = _litTarget->GetComponentInParents<Engine::ScrollView>()) {
            scrollView->ScrollIntoView(*_litTarget);
        }
    }
}

void BlackoutEffect::FollowTarget()
{
    if (_litTarget) {
        _maskRect->Transform().SetWorldPosition(_litTarget->Transform().WorldBounds().Center());
    }
}

void BlackoutEffect::OpenWide()
{
    const Engine::Vec2 screen = Engine::Runtime::Get<Engine::Viewport>().Size();
    _maskRect->Transform().SetSizeDelta(Engine::Vec2(2 * std::max(screen.x, screen.y)));
}

} // namespace Quorbel::Rerudar

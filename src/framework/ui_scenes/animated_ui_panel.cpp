#include "framework/ui_scenes/animated_ui_panel.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"

namespace UiScenes {

ENGINE_REGISTER_ASSET(AnimatedUIPanelParameters);
ENGINE_REGISTER_COMPONENT(AnimatedUIPanel);

void AnimatedUIPanelParameters::Validate()
{
    if (!_animation) {
        throw std::invalid_argument("_animation is not set");
    }
}

void AnimatedUIPanel::Initialize()
{
    if (std::exchange(_initialized, true)) {
        throw std::logic_error("Already initialized");
    }
    _panel->SetActive(false);
}

Task<> AnimatedUIPanel::Show(bool skipAnimation)
{
    const CancellationToken token = TakeOver();
    // While it comes in, the panel is hardly visible yet, and a press would land on it unseen: the second tap of a
    // double tap that closed the panel before it, say.
    AcceptPresses(skipAnimation);
    _panel->SetActive(true);
    _targetCanvas->SetSortingOrder(_parameters->ForegroundSortOrder());
    if (skipAnimation) {
        _parameters->Animation().Show(*_panel);
        _onShowStart.Emit();
    } else {
        _onShowStart.Emit();
        _animation = _parameters->Animation().ShowAnimation(*_panel, token);
        co_await _animation;
        if (!token.IsCancellationRequested()) {
            AcceptPresses(true);
        }
    }
    _onShowEnd.Emit();
}

Task<> AnimatedUIPanel::Hide(bool skipAnimation)
{
    const CancellationToken token = TakeOver();
    AcceptPresses(false);
    _targetCanvas->SetSortingOrder(_parameters->BackgroundSortOrder());
    if (skipAnimation) {
        _parameters->Animation().Hide(*_panel);
        _panel->SetActive(false);
        _onHideStart.Emit();
    } else {
        _onHideStart.Emit();
        _animation = _parameters->Animation().HideAnimation(*_panel, token);
        co_await _animation;
        _panel->SetActive(false);
    }
    _onHideEnd.Emit();
}

void AnimatedUIPanel::Validate()
{
    if (!_parameters) {
        throw std::invalid_argument("_parameters is not set");
    }
}

void AnimatedUIPanel::OnDestroy()
{
    _animationCancellationTokenSource.Cancel();
}

// The rest of the interrupted show or hide runs inside the restart.
CancellationToken AnimatedUIPanel::TakeOver()
{
    if (!_initialized) {
        throw std::logic_error("UI panel not initialized");
    }
    return _animationCancellationTokenSource.Restart();
}

void AnimatedUIPanel::AcceptPresses(bool accept)
{
    _panel->GetOrAddComponent<Engine::CanvasGroup>()->SetInteractable(accept);
}

} // namespace UiScenes

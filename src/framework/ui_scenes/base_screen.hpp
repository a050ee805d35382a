#pragma once

#include "engine/scene/component.hpp"
#include "framework/ui_scenes/animated_ui_panel.hpp"
#include "framework/ui_scenes/ui_screen.hpp"

namespace UiScenes {

/// The base of every screen: it shows and hides through an animated panel. An override calls the base version.
class ABaseScreen : public Engine::Component, public virtual IUiScreen {
public:
    Task<> InitializeAsync() override;
    Task<> Show() override;
    Task<> Hide() override;

    /// True from the end of the show animation to the start of the hide, which is also when it stops taking presses.
    const ReactiveProperty<bool>& OnScreen() const { return _onScreen; }

    void Add(Subscription subscription) final { Component::Add(std::move(subscription)); }
    Engine::LifeToken Life() const final { return Component::Life(); }

private:
    void RequireInitialized() const;

    Ref<AnimatedUIPanel> _animatedUiPanel;
    ReactiveProperty<bool> _onScreen;
    bool _initialized = false;
    int _hideCount = 0;

    ENGINE_FIELDS(ABaseScreen, (), _animatedUiPanel)
};

} // namespace UiScenes

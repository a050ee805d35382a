/*
 * Shows and hides a screen through its animated panel and keeps the on-screen flag in step;
 * InitializeAsync must run first, and only once.
 */
#include "framework/ui_scenes/base_screen.hpp"

namespace UiScenes {

Task<> ABaseScreen::InitializeAsync()
{
    if (_initialized) {
        throw std::logic_error("Already initialized");
    }
    _animatedUiPanel->Initialize();
    _initialized = true;
    co_return;
}

Task<> ABaseScreen::Show()
{
    RequireInitialized();
    const int hidesBefore = _hideCount;
    co_await _animatedUiPanel->Show(false);
    // A hide during the animation raises the count, say from 0 to 1, and the interrupted show then
    // leaves the flag false.
    if (_hideCount == hidesBefore) {
        _onScreen.Set(true);
    }
}

Task<> ABaseScreen::Hide()
{
    RequireInitialized();
    ++_hideCount;
    _onScreen.Set(false);
    co_await _animatedUiPanel->Hide(false);
}

void ABaseScreen::RequireInitialized() const
{
    if (!_initialized) {
        throw std::logic_error("Not initialized");
    }
}

} // namespace UiScenes

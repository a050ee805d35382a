/*
 * Plays the panel's animation and keeps the progress bar and the input blocker in step with it.
 * _isRaised holds the latest request, so a Show that resumes after a Hide can tell that it is out
 * of date.
 */
#include "game/shell/loading/loading_screen_scene.hpp"

#include "engine/scene/component_type.hpp"

namespace Quorbel::Rerudar::View {

ENGINE_REGISTER_COMPONENT(LoadingScreenScene);

Task<> LoadingScreenScene::InitializeAsync()
{
    _animatedUiPanel->Initialize();
    // The blocker starts disabled, or IsInTheWay would be true before the first show.
    _inputBlockingImage->SetEnabled(false);
    co_return;
}

Task<> LoadingScreenScene::Show()
{
    _isRaised = true;
    co_await _animatedUiPanel->Show(false);
    // A hide may have cut the animation short.
    if (_isRaised) {
        _fakeLoading->StartLoading();
        _inputBlockingImage->SetEnabled(true);
    }
}

Task<> LoadingScreenScene::Hide()
{
    // Lowered before the wait, so that a Show still in its animation sees it and leaves the bar
    // stopped.
    _isRaised = false;
    _fakeLoading->StopLoading();
    co_await _animatedUiPanel->Hide(false);
    _inputBlockingImage->SetEnabled(false);
}

// Does not wait for the panel, and does not start the bar.
void LoadingScreenScene::ShowInstantly()
{
    _isRaised = true;
    _animatedUiPanel->Show(true).Forget();
    _inputBlockingImage->SetEnabled(true);
}

void LoadingScreenScene::HideInstantly()
{
    _isRaised = false;
    _fakeLoading->StopLoading();
    _animatedUiPanel->Hide(true).Forget();
    _inputBlockingImage->SetEnabled(false);
}

} // namespace Quorbel::Rerudar::View

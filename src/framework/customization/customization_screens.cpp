/*
 * Puts a character on its stand and connects the dressing menu to it. CustomizationScreen is
 * handed its character through SetupScreen, while UiTest loads the factory and spawns one itself.
 * The selection screen only passes on the clicks of its buttons.
 */
#include "framework/customization/customization_screens.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"

namespace Quorbel::Customization {

ENGINE_REGISTER_COMPONENT(CustomizationScreen);
ENGINE_REGISTER_COMPONENT(CharacterSelectionScreen);
ENGINE_REGISTER_COMPONENT(UiTest);

Task<> CustomizationScreen::InitializeAsync()
{
    co_await ABaseScreen::InitializeAsync();
    std::vector<Observable<>> clicks;
    for (const auto& button : _backButtons) {
        clicks.push_back(button->OnClick());
    }
    // Merged once here, so InitializeAsync must have got this far before OnBack is called; until
    // then OnBack throws std::logic_error.
    _onBack = Merge(std::move(clicks));
}

Observable<> CustomizationScreen::OnBack() const
{
    if (!_onBack) {
        throw std::logic_error("the customization screen is not initialised");
    }
    return *_onBack;
}

Observable<> CustomizationScreen::OnSaveButton() const
{
    return _saveButton->OnClick();
}

void CustomizationScreen::SetupScreen(Ref<SpineSkinController> controller)
{
    _controller = std::move(controller);
    StandOn(_controller->Object(), *_skinRoot);
    _presenter->Setup(*_controller, _factory->Database());
}

Observable<> CharacterSelectionScreen::OnChooseButton() const
{
    return _chooseButton->OnClick();
}

Observable<> CharacterSelectionScreen::OnSetAvatarButton() const
{
    return _setAvatarButton->OnClick();
}

Observable<> CharacterSelectionScreen::OnOpenCardButton() const
{
    return _openCardButton->OnClick();
}

Observable<> CharacterSelectionScreen::OnDownloadImageButton() const
{
    return _downloadImageButton->OnClick();
}

void UiTest::Start()
{
    Run().Forget();
}

Task<> UiTest::Run()
{
    co_await _factory->Initialize();
    // The component can be destroyed while the factory loads, and the code below would then use
    // its fields after its end.
    if (IsDestroyed()) {
        co_return;
    }
    _character = _factory->SpawnSkin();
    // Without a character there is nothing to place or to build the menu for, so the run stops
    // after the log.
    if (!_character) {
        Log::Error("[UiTest]: the wardrobe has no character to dress");
        co_return;
    }
    StandOn(_character->Object(), *_skinRoot);
    _presenter->Setup(*_character, _factory->Database());
    _character->PlayAnimation("Idle_1", 0, true);
}

} // namespace Quorbel::Customization

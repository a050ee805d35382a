#pragma once

#include "framework/customization/skin_factory.hpp"
#include "framework/customization/skin_menu_presenter.hpp"
#include "framework/ui_scenes/base_screen.hpp"

#include <vector>

namespace Quorbel::Customization {

/// A screen of the wardrobe package where a character given to it is dressed.
class ICustomizationScreen : public virtual UiScenes::IUiScreen {
public:
    /// Any of its back buttons.
    virtual Observable<> OnBack() const = 0;
    virtual Observable<> OnSaveButton() const = 0;
    /// Takes the character onto the screen and builds the menu for it.
    virtual void SetupScreen(Ref<SpineSkinController> controller) = 0;
};

class CustomizationScreen final : public UiScenes::ABaseScreen, public ICustomizationScreen {
public:
    void Construct(Ref<ISkinFactory> factory) { _factory = std::move(factory); }

    Task<> InitializeAsync() override;
    Observable<> OnBack() const override;
    Observable<> OnSaveButton() const override;
    void SetupScreen(Ref<SpineSkinController> controller) override;

    const Ref<SpineSkinController>& Controller() const { return _controller; }

private:
    std::vector<Ref<Engine::Button>> _backButtons;
    Ref<Engine::Button> _saveButton;
    Ref<SkinMenuPresenter> _presenter;
    /// Where the character stands.
    Ref<Engine::SceneObject> _skinRoot;

    Ref<ISkinFactory> _factory;
    Ref<SpineSkinController> _controller;
    std::optional<Observable<>> _onBack;

    ENGINE_FIELDS(CustomizationScreen, (ABaseScreen), _backButtons, _saveButton, _presenter, _skinRoot)
};

/// A screen of the wardrobe package that offers four choices about a character and leaves them to its caller.
class ICharacterSelectionScreen : public virtual UiScenes::IUiScreen {
public:
    virtual Observable<> OnChooseButton() const = 0;
    virtual Observable<> OnSetAvatarButton() const = 0;
    virtual Observable<> OnOpenCardButton() const = 0;
    virtual Observable<> OnDownloadImageButton() const = 0;
};

class CharacterSelectionScreen final : public UiScenes::ABaseScreen, public ICharacterSelectionScreen {
public:
    Observable<> OnChooseButton() const override;
    Observable<> OnSetAvatarButton() const override;
    Observable<> OnOpenCardButton() const override;
    Observable<> OnDownloadImageButton() const override;

private:
    Ref<Engine::Button> _chooseButton;
    Ref<Engine::Button> _setAvatarButton;
    Ref<Engine::Button> _openCardButton;
    Ref<Engine::Button> _downloadImageButton;

    ENGINE_FIELDS(CharacterSelectionScreen, (ABaseScreen), _chooseButton, _setAvatarButton, _openCardButton,
                  _downloadImageButton)
};

/// Tries the wardrobe's menu on a character of its own, once the wardrobe has loaded.
class UiTest final : public Engine::Component {
public:
    void Construct(Ref<ISkinFactory> factory) { _factory = std::move(factory); }

    const Ref<SpineSkinController>& Character() const { return _character; }

private:
    void Start() override;
    Task<> Run();

    Ref<SkinMenuPresenter> _presenter;
    /// Where the character stands.
    Ref<Engine::SceneObject> _skinRoot;

    Ref<ISkinFactory> _factory;
    Ref<SpineSkinController> _character;

    ENGINE_FIELDS(UiTest, (), _presenter, _skinRoot)
};

} // namespace Quorbel::Customization

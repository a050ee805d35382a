/*
 * Binds sliders, a toggle and language buttons to the live settings and keeps a snapshot for
 * undoing. InitializeAsync copies the current settings into the controls and subscribes to them.
 * Each Show then takes the snapshot and locks the ads, and Accept or Cancel closes the popup and
 * releases the lock. Cancel works through the same controls and listeners as the player does, so
 * it depends on the bindings being in place.
 */
#include "game/navigation/settings_screen.hpp"

#include "engine/core/runtime.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/controls/toggle.hpp"
#include "game/shell/settings/language_selector.hpp"
#include "game/shell/shell_popup.hpp"
#include "services/advertising/ad_display_manager.hpp"
#include "services/audio/volume_settings.hpp"

namespace Quorbel::Rerudar::View::UiScreens {
namespace {

Engine::Localization& Localization()
{
    return Engine::Runtime::Get<Engine::Localization>();
}

/// Every change takes effect at once. Cancelling puts back the language and the volumes, but not the vibration.
class SettingsScreen final : public AShellPopup, public ISettingsScreen {
public:
    SettingsScreen() : AShellPopup(PopupType::SETTING) {}

    void Construct(Ref<IMusicSettings> musicSettings, Ref<ISoundsSettings> soundsSettings,
                   Ref<IPopupService> popupService, Ref<AllSoundsService> allSoundsService,
                   Ref<IAdDisplayManager> adDisplayManager)
    {
        AShellPopup::Construct(std::move(popupService), std::move(allSoundsService));
        _musicSettings = std::move(musicSettings);
        _soundsSettings = std::move(soundsSettings);
        _adDisplayManager = std::move(adDisplayManager);
    }

    Task<> InitializeAsync() override;
    Task<> Show() override;

    Observable<> OnAcceptButton() const override { return _accepted; }

private:
    // The settings as they were when the popup was last shown. Whether the language was chosen is
    // kept beside the tag, because putting the tag back does not by itself bring back the state of
    // no choice.
    struct OldData {
        std::string LanguageTag;
        bool WasLanguageChosen = false;
        float SoundVolume = 0;
        float MusicVolume = 0;
    };

    void BindVolumes();
    void BindVibration();
    void BindLanguage();
    void Accept();
    void Cancel();
    void CloseAndUnlockAds();

    Ref<Engine::Slider> _soundsSlider;
    Ref<Engine::Slider> _musicSlider;
    Ref<Engine::Toggle> _vibroToggle;
    Ref<Engine::Label> _currentlanguage;
    Ref<Engine::Button> _nextLanguageButton;
    Ref<Engine::Button> _prevLanguageButton;
    std::vector<Ref<Engine::Button>> _acceptButtons;
    std::vector<Ref<Engine::Button>> _cancelButton;

    Ref<IMusicSettings> _musicSettings;
    Ref<ISoundsSettings> _soundsSettings;
    Ref<IAdDisplayManager> _adDisplayManager;

    // Empty until BindLanguage creates it. The language buttons and Cancel dereference it without
    // a check, so they are connected only after that.
    std::optional<LanguageSelector> _languageSelector;
    OldData _oldData;
    Subject<> _accepted;

    ENGINE_FIELDS(SettingsScreen, (AShellPopup), _soundsSlider, _musicSlider, _vibroToggle, _currentlanguage,
                  _nextLanguageButton, _prevLanguageButton, _acceptButtons, _cancelButton)
};
ENGINE_REGISTER_COMPONENT(SettingsScreen);

Task<> SettingsScreen::InitializeAsync()
{
    co_await AShellPopup::InitializeAsync();
    BindVolumes();
    BindVibration();
    BindLanguage();
    // These come last because Cancel needs the selector that BindLanguage creates.
    for (const auto& button : _acceptButtons) {
        button->OnClick().Subscribe([this] { Accept(); }).AddTo(*this);
    }
    for (const auto& button : _cancelButton) {
        button->OnClick().Subscribe([this] { Cancel(); }).AddTo(*this);
    }
}

Task<> SettingsScreen::Show()
{
    // Taken on every showing rather than once at loading, so Cancel goes back to the state at this
    // opening and keeps what was accepted in earlier ones.
    _oldData = {
        .LanguageTag = Localization().Language().Value(),
        .WasLanguageChosen = Localization().IsLanguageChosen(),
        .SoundVolume = _soundsSettings->SoundVolume().Value(),
        .MusicVolume = _musicSettings->MusicVolume().Value(),
    };
    _adDisplayManager->LockAd();
    return AShellPopup::Show();
}

void SettingsScreen::BindVolumes()
{
    // The slider gets its value before the listener is added, so filling it in cannot write back
    // to the setting. The music slider follows the same order.
    _soundsSlider->SetValue(_soundsSettings->SoundVolume().Value());
    _soundsSlider->OnValueChanged()
        .Subscribe([this](float volume) { _soundsSettings->SoundVolume().Set(volume); })
        .AddTo(*this);

    _musicSlider->SetValue(_musicSettings->MusicVolume().Value());
    _musicSlider->OnValueChanged()
        .Subscribe([this](float volume) { _musicSettings->MusicVolume().Set(volume); })
        .AddTo(*this);
}

void SettingsScreen::BindVibration()
{
    // Set before subscribing, since the listener also plays a click, which should answer the
    // player and not the loading of the popup.
    _vibroToggle->SetIsOn(Sounds().IsEnableVibration());
    _vibroToggle->OnValueChanged()
        .Subscribe([this](bool isOn) {
            Sounds().SetIsEnableVibration(isOn);
            Click();
        })
        .AddTo(*this);
}

void SettingsScreen::BindLanguage()
{
    // Passing the current language fills the label and the selector's position but changes nothing
    // in the localization, as SetLanguage skips a tag that is already in use.
    _languageSelector.emplace(_currentlanguage).SetLanguage(Localization().Language().Value());
    _prevLanguageButton->OnClick()
        .Subscribe([this] {
            _languageSelector->PrevLanguage();
            Click();
        })
        .AddTo(*this);
    _nextLanguageButton->OnClick()
        .Subscribe([this] {
            _languageSelector->NextLanguage();
            Click();
        })
        .AddTo(*this);
}

void SettingsScreen::Accept()
{
    // Nothing has to be stored here, because each control wrote its change when it was made.
    // Listeners are told after the closing has begun, not after it has ended.
    CloseAndUnlockAds();
    _accepted.Emit();
}

void SettingsScreen::Cancel()
{
    // The order matters: going back to the old tag can itself count as a choice, so the choice is
    // forgotten afterwards. If the game opened in "en" without a choice and the player stepped to
    // "ru", this sets "en" again and then drops the choice.
    _languageSelector->SetLanguage(_oldData.LanguageTag);
    if (!_oldData.WasLanguageChosen) {
        Localization().ForgetChoice();
    }
    // Moving the sliders is enough, as their listeners pass the values on. A sound volume of 0.8
    // at opening that was dragged to 0.3 goes back to 0.8 in both the slider and the setting.
    _soundsSlider->SetValue(_oldData.SoundVolume);
    _musicSlider->SetValue(_oldData.MusicVolume);
    CloseAndUnlockAds();
}

void SettingsScreen::CloseAndUnlockAds()
{
    Close();
    _adDisplayManager->UnLockAd();
}

} // namespace
} // namespace Quorbel::Rerudar::View::UiScreens

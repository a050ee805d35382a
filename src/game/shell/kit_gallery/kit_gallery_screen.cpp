/*
 * Runs a small coin game on one screen, with all of its state in _coins and _taps. Awake
 * subscribes every widget and then pushes the starting values through the same methods that later
 * changes use, so the labels, the bar and the buttons agree from the start. Taps and the gift
 * bring coins in, and offers take them out. Each change goes through AddCoins, which also decides
 * which offers can be pressed.
 */
#include "engine/animation/particle_system.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/controls/toggle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input/event_system.hpp"
#include "engine/ui/label.hpp"
#include "framework/ui_scenes/base_screen.hpp"

#include <cmath>

namespace Quorbel::Rerudar::View {
namespace {

// Something to buy. The price is written on the button from this value, so the scene's own text
// there is replaced.
struct GalleryOffer {
    Ref<Engine::Button> Buy;
    int Price = 0;

    ENGINE_FIELDS(GalleryOffer, (), Buy, Price)
};

// A button and the hero's animation that it plays. Validate requires the hero to have that
// animation, so a misspelt name shows up before a press.
struct GalleryMove {
    Ref<Engine::Button> Button;
    std::string Animation;

    ENGINE_FIELDS(GalleryMove, (), Button, Animation)
};

// Each tab governs its own page alone, so showing one page at a time depends on the tabs switching
// one another off.
struct GalleryPage {
    Ref<Engine::Toggle> Tab;
    Ref<Engine::SceneObject> Page;

    ENGINE_FIELDS(GalleryPage, (), Tab, Page)
};

/// A toy game that gives every widget of the kit something to do, for judging the look and for scripts to play.
/// It saves nothing and needs no service.
class KitGalleryScreen final : public UiScenes::ABaseScreen {
    static constexpr int GiftCoins = 100;
    static constexpr int GoalTaps = 10;

    void Validate() override
    {
        for (const GalleryMove& move : _moves) {
            _hero->RequireAnimation(move.Animation);
        }
    }

    void Awake() override
    {
        _heroButton->OnClick().Subscribe([this] { TapHero(); }).AddTo(*this);
        _giftButton->OnClick().Subscribe([this] { OpenGift(); }).AddTo(*this);
        _languageButton->OnClick().Subscribe([] { SwitchLanguage(); }).AddTo(*this);
        _sizeSlider->OnValueChanged().Subscribe([this](float percent) { ResizeHero(percent); }).AddTo(*this);
        _sparkleToggle->OnValueChanged().Subscribe([this](bool isOn) { _sparkle->SetActive(isOn); }).AddTo(*this);
        for (const GalleryPage& page : _pages) {
            // The page is captured by value, so the handler does not refer to an element of the
            // vector.
            page.Tab->OnValueChanged().Subscribe([page](bool isOn) { page.Page->SetActive(isOn); }).AddTo(*this);
        }
        for (const GalleryOffer& offer : _offers) {
            // Looks for the label among the button's children; at(0) throws if there is none.
            offer.Buy->Object().GetComponentsInChildren<Engine::Label>().at(0)->SetText(
                fmt::format("{} <sprite index=0>", offer.Price));
            offer.Buy->OnClick().Subscribe([this, offer] { Buy(offer); }).AddTo(*this);
        }
        for (const GalleryMove& move : _moves) {
            move.Button->OnClick().Subscribe([this, move] { Perform(move.Animation); }).AddTo(*this);
        }
        // Nothing has changed yet at this point, so the size, the coins and the goal are shown by
        // hand. Adding 0 coins leaves the sum alone but writes the label and sets which offers can
        // be pressed.
        ResizeHero(_sizeSlider->Value());
        AddCoins(0);
        ShowGoal();
    }

    static void SwitchLanguage()
    {
        auto& localization = Engine::Runtime::Get<Engine::Localization>();
        const auto& codes = Engine::Localization::Languages;
        // The index of the current language, or the list's size if its code is not there. With
        // three languages, index 2 goes on to 3 % 3 = 0, while an unlisted code gives 4 % 3 = 1.
        const auto current =
            static_cast<std::size_t>(std::ranges::find(codes, localization.Language().Value()) - codes.begin());
        localization.SetLanguage(std::string(codes[(current + 1) % codes.size()]));
    }

    void TapHero()
    {
        _burst->Transform().SetWorldPosition(Engine::EventSystem::PointerPosition());
        _burst->Play();
        AddCoins(1);
        // Counts 1 to 10 and then from 1 again: 9 becomes 10, and 10 becomes 10 % 10 + 1 = 1. The
        // full bar therefore stays in view until the next tap.
        _taps = _taps % GoalTaps + 1;
        ShowGoal();
        if (_taps == GoalTaps) {
            Perform("cheer");
        }
    }

    void OpenGift()
    {
        // Nothing makes the button pressable again, so the gift is given once in the life of the
        // screen.
        _giftButton->SetInteractable(false);
        for (const auto& lure : _giftLures) {
            lure->SetActive(false);
        }
        _confetti->SetActive(true);
        AddCoins(GiftCoins);
    }

    // Makes no check of its own, as AddCoins has already disabled the offers that cost too much.
    // With 100 coins, a price of 60 leaves 40, and the same offer is then disabled.
    void Buy(const GalleryOffer& offer)
    {
        Engine::Instantiate(_purchaseEffect, offer.Buy->Object());
        AddCoins(-offer.Price);
        Perform("cheer");
    }

    void Perform(std::string_view animation)
    {
        _hero->Tracks().Play(0, animation);
        // Without the queued loop, the hero would have nothing to go back to when the move ends.
        _hero->Tracks().Queue(0, "idle", {.loop = true});
    }

    void ResizeHero(float percent)
    {
        // The slider works in percent: 150 gives a scale of 1.5 and the label the whole number
        // 150.
        _hero->Transform().SetScale(percent / 100);
        _sizeLabel->SetArguments(std::lround(percent));
    }

    void AddCoins(int amount)
    {
        _coins += amount;
        _coinsLabel->SetText(std::to_string(_coins));
        for (const GalleryOffer& offer : _offers) {
            // Runs over all offers on every change, since a gain can enable some and a purchase
            // can disable others. A price equal to the sum is still affordable.
            offer.Buy->SetInteractable(offer.Price <= _coins);
        }
    }

    void ShowGoal()
    {
        // The cast keeps the division from being done in integers, where 3 / 10 would be 0 and not
        // 0.3.
        _goalFill->SetFillAmount(static_cast<float>(_taps) / GoalTaps);
        _goalLabel->SetText(fmt::format("{} / {}", _taps, GoalTaps));
    }

    Ref<Engine::SkeletonAnimation> _hero;
    Ref<Engine::Button> _heroButton;
    Ref<Engine::ParticleSystem> _burst;
    Ref<Engine::Label> _coinsLabel;
    Ref<Engine::Image> _goalFill;
    Ref<Engine::Label> _goalLabel;
    Ref<Engine::Button> _languageButton;
    Ref<Engine::Button> _giftButton;
    std::vector<Ref<Engine::SceneObject>> _giftLures;
    Ref<Engine::SceneObject> _confetti;
    std::vector<GalleryPage> _pages;
    std::vector<GalleryOffer> _offers;
    Engine::Prefab _purchaseEffect;
    std::vector<GalleryMove> _moves;
    Ref<Engine::Slider> _sizeSlider;
    Ref<Engine::Label> _sizeLabel;
    Ref<Engine::Toggle> _sparkleToggle;
    Ref<Engine::SceneObject> _sparkle;
    int _coins = 0;
    int _taps = 0;

    ENGINE_FIELDS(KitGalleryScreen, (UiScenes::ABaseScreen), _hero, _heroButton, _burst, _coinsLabel, _goalFill,
                  _goalLabel, _languageButton, _giftButton, _giftLures, _confetti, _pages, _offers, _purchaseEffect,
                  _moves, _sizeSlider, _sizeLabel, _sparkleToggle, _sparkle, _coins, _taps)
};

ENGINE_REGISTER_COMPONENT(KitGalleryScreen);

} // namespace
} // namespace Quorbel::Rerudar::View

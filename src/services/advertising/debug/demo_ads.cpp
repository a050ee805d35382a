/*
 * Connects eight buttons to the facade's static calls, so that a press makes one call and nothing
 * is kept here. Waking sets the facade up first and then subscribes the buttons, with the
 * subscriptions tied to this component.
 */
#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "services/advertising/facade/advertisement.hpp"

namespace Dravel::Advertisement {
namespace {

/// A panel of buttons that drives the facade by hand, with none of the game around it.
class DemoAds final : public Engine::Component {
private:
    // With the configuration's default limit of 12, the test 13 <= 12 fails, so default mode is
    // chosen.
    static constexpr int UserAge = 13;
    // The countdown runs out below zero, so from 20 it takes 21 ticks of one second.
    static constexpr int TimerSeconds = 20;

    void Awake() override
    {
        Advertisement::Initialize(UserAge);
        // A null callback leaves the facade's slot free, so a second press is passed to the source
        // instead of being refused as pending.
        Wire(*_showReward, [] { Advertisement::ShowReward(nullptr, "", /*resetInterstitialTimer=*/true); });
        Wire(*_showInterstitial, [] { Advertisement::ShowInterstitial(nullptr, ""); });
        Wire(*_showBanner, Advertisement::ShowBanner);
        Wire(*_hideBanner, Advertisement::HideBanner);
        Wire(*_startInterstitialTimer, [] { Advertisement::StartInterstitialTimer(TimerSeconds, /*loop=*/true); });
        Wire(*_stopInterstitialTimer, Advertisement::StopInterstitialTimer);
        Wire(*_pauseInterstitialTimer, Advertisement::PauseInterstitialTimer);
        Wire(*_unpauseInterstitialTimer, Advertisement::UnpauseInterstitialTimer);
    }

    // The plain function pointer admits only static functions and lambdas without captures.
    void Wire(const Engine::Button& button, void (*action)()) { button.OnClick().Subscribe(action).AddTo(*this); }

    Ref<Engine::Button> _showReward;
    Ref<Engine::Button> _showInterstitial;
    Ref<Engine::Button> _showBanner;
    Ref<Engine::Button> _hideBanner;
    Ref<Engine::Button> _startInterstitialTimer;
    Ref<Engine::Button> _stopInterstitialTimer;
    Ref<Engine::Button> _pauseInterstitialTimer;
    Ref<Engine::Button> _unpauseInterstitialTimer;

    ENGINE_FIELDS(DemoAds, (), _showReward, _showInterstitial, _showBanner, _hideBanner, _startInterstitialTimer,
                  _stopInterstitialTimer, _pauseInterstitialTimer, _unpauseInterstitialTimer)
};
ENGINE_REGISTER_COMPONENT(DemoAds);

} // namespace
} // namespace Dravel::Advertisement

/*
 * Simulates adverts with panels in the scene. `Awake` ties each button to an advert and a status;
 * `Show` raises a panel and keeps the request's callback; a button press runs `Close`, which hides
 * the panel, answers the waiting requests and then emits `closed`. A separate count of pointer
 * presses flips `_testAdDisabled`, which `Show` and `NoteBanner` check first.
 */
#include "engine/input/input_events.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/input/event_system.hpp"
#include "services/advertising/advertising_source.hpp"

namespace Dravel::Advertisement {
namespace {

/// A source that needs no mediation: plain panels stand in for the adverts, and the banner is only logged. Six quick
/// presses anywhere switch the panels off, so that requests are completed at once; six more switch them back on.
class AdvertisementDebug final : public Engine::Component, public IAdvertisingSource {
public:
    Observable<> OnInterstitialClosed() const override { return _interstitial.closed; }
    Observable<> OnRewardClosed() const override { return _reward.closed; }
    Observable<> OnBannerLoaded() const override { return _bannerLoaded; }

    void EnableYoungMode() override { Log::Info("[AdvertisementDebug] Enable young mode!"); }
    void DisableYoungMode() override { Log::Info("[AdvertisementDebug] Disabled young mode!"); }

    // Succeeds before it returns, and the failure callback is never used. The banner is announced
    // last, so a listener added within `onInitSuccess` hears it.
    void Initialize(std::function<void()> onInitSuccess, std::function<void()> /*onInitFailed*/) override
    {
        _lastClickTime = Time::SinceStart(Engine::Timeline::Real);
        onInitSuccess();
        _bannerLoaded.Emit();
    }

    bool IsInterstitialReady() const override { return true; }
    bool IsRewardReady() const override { return true; }
    bool IsBannerReady() const override { return true; }

    void ShowInterstitial(EndCallback endCallback, std::string_view) override
    {
        Show(_interstitial, std::move(endCallback));
    }

    void ShowReward(EndCallback endCallback, std::string_view) override { Show(_reward, std::move(endCallback)); }
    void ShowBanner() override { NoteBanner("Show"); }
    void HideBanner() override { NoteBanner("Hide"); }
    void DestroyBanner() override { NoteBanner("Destroy"); }

private:
    static constexpr auto QuickPress = 1s;
    static constexpr int PressesToSwitch = 6;

    // The state of one kind of advert. The button subscriptions keep a reference to it, so it must
    // stay at its address for as long as they live.
    struct SimulatedAd {
        std::string_view name;
        Ref<Engine::SceneObject> panel;
        /// Every request that came while the panel was up ends with it.
        std::vector<EndCallback> requests;
        Subject<> closed;
    };

    void Awake() override
    {
        _interstitial.panel = _interstitialPanel;
        _reward.panel = _rewardPanel;
        CloseOn(*_interstitialCloseButton, _interstitial, AdvertisementStatus::Completed);
        // Closing a reward advert without taking the reward is a failure, so none is due; closing
        // an interstitial is its normal end.
        CloseOn(*_rewardCloseButton, _reward, AdvertisementStatus::Failed);
        CloseOn(*_rewardGetRewardButton, _reward, AdvertisementStatus::Completed);
        // Without input events the panels still work, but the presses that switch them off are not
        // counted.
        if (const auto* input = Engine::Runtime::Find<Engine::InputEvents>()) {
            input->Pointer().Subscribe([this](const Engine::PointerEvent& event) { CountPress(event); }).AddTo(*this);
        }
    }

    void Show(SimulatedAd& ad, EndCallback endCallback) const
    {
        if (_testAdDisabled) {
            // Answers before `Show` returns, and `closed` is not emitted because no panel was
            // shown.
            endCallback(AdvertisementStatus::Completed);
            return;
        }
        Log::Info("[AdvertisementDebug] Show <{}> ad!", ad.name);
        // A finger that is already down would go on dragging what lies beneath.
        Engine::EventSystem::CancelPresses();
        ad.panel->SetActive(true);
        ad.requests.push_back(std::move(endCallback));
    }

    void CloseOn(const Engine::Button& button, SimulatedAd& ad, AdvertisementStatus status)
    {
        button.OnClick().Subscribe([&ad, status] { Close(ad, status); }).AddTo(*this);
    }

    static void Close(SimulatedAd& ad, AdvertisementStatus status)
    {
        ad.panel->SetActive(false);
        Log::Info("[AdvertisementDebug] {} ad - {}!", ad.name, Engine::EnumName(status));
        // The list is emptied before the callbacks run, and the panel is already hidden. A
        // callback that asks for another advert raises the panel again and joins a new list,
        // instead of changing the one being walked.
        for (const auto& endCallback : std::exchange(ad.requests, {})) {
            endCallback(status);
        }
        ad.closed.Emit();
    }

    void NoteBanner(std::string_view action) const
    {
        if (!_testAdDisabled) {
            Log::Info("[AdvertisementDebug] {} <Banner> ad!", action);
        }
    }

    void CountPress(const Engine::PointerEvent& event)
    {
        // Only the first finger going down counts, so a touch with several fingers is one press.
        if (event.phase != Engine::PointerPhase::Down || event.finger != 0) {
            return;
        }
        const TimeSpan now = Time::SinceStart(Engine::Timeline::Real);
        // The gap is measured from the previous press, not from the first: six presses 0.9 s apart
        // take 4.5 s and still count. A gap of a full second starts again at 1.
        _clickCount = now - std::exchange(_lastClickTime, now) < QuickPress ? _clickCount + 1 : 1;
        if (_clickCount == PressesToSwitch) {
            // Starting from zero makes the next switch take six new presses.
            _clickCount = 0;
            // A panel that is already up stays until one of its buttons is pressed, and its
            // requests wait for that.
            _testAdDisabled = !_testAdDisabled;
            Log::Info("[AdvertisementDebug] Test ad enabled: {}", !_testAdDisabled);
        }
    }

    // Assigned through the component's fields; `Awake` uses the buttons without a check, so all of
    // them must be set by then.
    Ref<Engine::SceneObject> _interstitialPanel;
    Ref<Engine::Button> _interstitialCloseButton;
    Ref<Engine::SceneObject> _rewardPanel;
    Ref<Engine::Button> _rewardCloseButton;
    Ref<Engine::Button> _rewardGetRewardButton;

    SimulatedAd _interstitial{.name = "Interstitial"};
    SimulatedAd _reward{.name = "Reward"};
    Subject<> _bannerLoaded;
    TimeSpan _lastClickTime{0};
    int _clickCount = 0;
    bool _testAdDisabled = false;

    ENGINE_FIELDS(AdvertisementDebug, (), _interstitialPanel, _interstitialCloseButton, _rewardPanel,
                  _rewardCloseButton, _rewardGetRewardButton)
};
ENGINE_REGISTER_COMPONENT(AdvertisementDebug);

} // namespace
} // namespace Dravel::Advertisement

/*
 * Serves as an advert source on top of a mediation service: it writes the age settings, starts the
 * service with a key read from an asset, and then builds one wrapper for each format. The state
 * decides what is allowed, since the wrappers exist only after a successful start and requests
 * before that end with NotLoaded. Wrapper events are forwarded to the adapter's own subjects, so
 * listeners need not wait for the wrappers to exist.
 */
#include "services/advertising/mediation/mediation_adapter.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "services/advertising/has_content.hpp"

#include <array>

namespace Dravel::Advertisement {

ENGINE_REGISTER_ASSET(MediationDeveloperSettings);

namespace {

// One metadata key with its value in either mode. The defaults fit keys that take true or false;
// other keys spell out both values.
struct ChildDirectedSetting {
    std::string_view key;
    std::string_view young = "true";
    std::string_view standard = "false";
};

// The size has to match the rows: an extra row does not compile, while too large a size adds a
// default entry without a key, which both loops would send.
constexpr std::array<ChildDirectedSetting, 10> ChildDirectedSettings{{
    {"is_child_directed"},
    {"AdMob_TFCD"},
    {"AdColony_COPPA"},
    {"AppLovin_AgeRestrictedUser"},
    {"InMobi_AgeRestricted"},
    {"Mintegral_COPPA"},
    {"Vungle_coppa"},
    {"Pangle_COPPA", "1", "0"},
    {"House_coppa"},
    {"AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_PG", "MAX_AD_CONTENT_RATING_MA"},
}};

/// Stands for every child: the real age is never sent.
constexpr int ChildrenSegmentAge = 12;

// A component because pause callbacks arrive through the scene, and the adapter is not part of it.
class GameFocusHandler final : public Engine::Component {
public:
    explicit GameFocusHandler(Ref<Engine::IAdvertMediation> mediation) : _mediation(std::move(mediation)) {}

private:
    void OnApplicationPause(bool paused) override { _mediation->SetPaused(paused); }

    Ref<Engine::IAdvertMediation> _mediation;
};

/// Empty when there is none.
std::string LoadAppKey()
{
    // A missing asset and a blank key look the same to the caller, and both stop the start.
    constexpr std::string_view address = MediationDeveloperSettings::DefaultAddress;
    auto& content = Engine::Runtime::Get<Engine::Content>();
    const auto settings = HasContent(address) ? content.Load<MediationDeveloperSettings>(address) : nullptr;
    // Logs where the settings were found, never the key itself.
    Log::Info("[MediationAdapter]: developerSettings: {}", settings ? address : "none");
    return settings ? settings->AppKey : "";
}

} // namespace

MediationAdapter::MediationAdapter(MediationSettings settings, Ref<Engine::IAdvertMediation> mediation,
                                   Engine::SceneObject& parent)
    : _settings(std::move(settings)), _mediation(std::move(mediation))
{
    parent.AddChild("GameFocusHandler")->AddComponent<GameFocusHandler>(_mediation);
}

void MediationAdapter::EnableYoungMode()
{
    for (const auto& setting : ChildDirectedSettings) {
        _mediation->SetMetadata(setting.key, setting.young);
    }
    SetupSegment("children", ChildrenSegmentAge);
}

// Writes the standard values explicitly, so Pangle_COPPA gets "0" here and "1" in young mode. No
// segment is set, as only children are given one.
void MediationAdapter::DisableYoungMode()
{
    for (const auto& setting : ChildDirectedSettings) {
        _mediation->SetMetadata(setting.key, setting.standard);
    }
}

void MediationAdapter::SetupSegment(std::string segmentName, int userAge)
{
    _mediation->SetSegment({.name = std::move(segmentName), .values = {{"age", std::to_string(userAge)}}});
}

void MediationAdapter::Initialize(std::function<void()> onInitSuccess, std::function<void()> onInitFailed)
{
    // A start that failed puts the state back to NotStarted, so trying again is allowed; a call
    // during or after a successful start throws.
    if (_state != State::NotStarted) {
        throw std::logic_error(_state == State::Initialized ? "Already initialized" : "Initialization in process");
    }
    Log::Info("[MediationAdapter]: Start init sdk");
    std::string appKey = LoadAppKey();
    if (appKey.empty()) {
        Log::Error("[MediationAdapter]: Cannot init without AppKey!");
        return;
    }
    // Not awaited, so Initialize can return while the service is still starting, and the outcome
    // arrives through the callbacks.
    StartMediation(std::move(appKey), std::move(onInitSuccess), std::move(onInitFailed)).Forget();
}

Task<> MediationAdapter::StartMediation(std::string appKey, std::function<void()> onInitSuccess,
                                        std::function<void()> onInitFailed)
{
    // Set before the wait, so that a second Initialize during it throws instead of starting the
    // service twice.
    _state = State::Starting;
    if (!co_await _mediation->Start(std::move(appKey))) {
        // Put back before the callback runs, which may therefore call Initialize again.
        _state = State::NotStarted;
        onInitFailed();
        Log::Error("[MediationAdapter]: SDK initialization failed!");
        co_return;
    }
    onInitSuccess();
    Log::Info("[MediationAdapter]: SDK loaded!");
    CreateWrappers();
    // Set only when the wrappers exist, because the other methods dereference them on the strength
    // of this state alone.
    _state = State::Initialized;
}

void MediationAdapter::CreateWrappers()
{
    const auto& banner = _banner.emplace(*_mediation, _settings.BannerAdUnitAndroid);
    const auto& interstitial = _interstitial.emplace(*_mediation, _settings.InterstitialAdUnitAndroid);
    const auto& reward = _reward.emplace(*_mediation, _settings.RewardAdUnitAndroid);

    // The inner lambda refers to the subject passed in, which is a member, so it stays valid after
    // this helper returns. The subscriptions are kept in _forwarding, since dropping one would end
    // it.
    const auto forward = [this](const Observable<>& from, const Subject<>& to) {
        _forwarding.push_back(from.Subscribe([&to] { to.Emit(); }));
    };
    forward(interstitial.OnAdClosed(), _interstitialClosed);
    forward(reward.OnAdClosed(), _rewardClosed);
    forward(banner.OnAdLoaded(), _bannerLoaded);
    forward(interstitial.OnAdLoaded(), _interstitialLoaded);
    forward(reward.OnAdLoaded(), _rewardLoaded);
}

void MediationAdapter::ShowInterstitial(EndCallback endCallback, std::string_view placementName)
{
    if (CheckInitialized()) {
        _interstitial->ShowAd(std::move(endCallback), placementName);
    } else {
        // The request has to be answered here too, or the facade's slot would stay occupied and
        // refuse later ones.
        endCallback(AdvertisementStatus::NotLoaded);
    }
}

void MediationAdapter::ShowReward(EndCallback endCallback, std::string_view placementName)
{
    if (CheckInitialized()) {
        _reward->ShowReward(std::move(endCallback), placementName);
    } else {
        endCallback(AdvertisementStatus::NotLoaded);
    }
}

// A call that comes too early is dropped with a warning; the facade keeps the wish and applies it
// when a banner has loaded.
void MediationAdapter::ShowBanner()
{
    if (CheckInitialized()) {
        _banner->Show();
    }
}

void MediationAdapter::HideBanner()
{
    if (CheckInitialized()) {
        _banner->Hide();
    }
}

void MediationAdapter::DestroyBanner()
{
    if (CheckInitialized()) {
        _banner->Destroy();
    }
}

bool MediationAdapter::CheckInitialized() const
{
    if (_state != State::Initialized) {
        Log::Warning("[MediationAdapter]: MediationAdapter is not initialized!");
    }
    return _state == State::Initialized;
}

} // namespace Dravel::Advertisement

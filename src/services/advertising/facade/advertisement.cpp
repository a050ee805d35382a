/*
 * Routes static calls to one scene component, which is reached through a shared record and holds
 * the advert source, two request slots and the countdown. Set-up loads the scene, builds the
 * source, tells it the age mode, starts it, subscribes to its events and only then publishes the
 * component. A show request enters through Request, which guards the slot, and ends in the
 * callback made by Finisher, which resumes the countdown and frees the slot. Source events are
 * passed on to shared subjects, so listeners may subscribe before set-up.
 */
#include "services/advertising/facade/advertisement.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scope.hpp"
#include "services/advertising/facade/advertisement_config.hpp"
#include "services/advertising/has_content.hpp"
#include "services/advertising/mediation/mediation_adapter.hpp"

namespace Dravel::Advertisement {

using Engine::Runtime;

ENGINE_REGISTER_ASSET(AdvertisementConfig);
ENGINE_REGISTER_COMPONENT(Advertisement);

namespace {

constexpr const char* RootScene = "scenes/adverts/root";
constexpr const char* DebugSourcePrefab = "prefabs/adverts/advertisement_debug";

struct Statics {
    /// Empty until the set-up is complete.
    Ref<Advertisement> root;
    Subject<> initSuccess;
    Subject<> initFailed;
    Subject<> interstitialClosed;
    Subject<> rewardClosed;
    Subject<> bannerLoaded;
};

Statics& Shared()
{
    return Runtime::Get<Statics>();
}

// Hands back the empty reference after warning, so callers still have to test the result.
Ref<Advertisement> RootOrWarn()
{
    if (!Shared().root) {
        Log::Warning("Advertisement: Not initialized!");
    }
    return Shared().root;
}

// A missing asset gives null, on which both ways of initializing skip the set-up.
Asset<AdvertisementConfig> LoadConfig()
{
    if (!HasContent(AdvertisementConfig::DefaultAddress)) {
        Log::Error("Advertisement: AdvertisementConfig not found!");
        return nullptr;
    }
    return Runtime::Get<Engine::Content>().Load<AdvertisementConfig>(AdvertisementConfig::DefaultAddress);
}

} // namespace

Observable<> Advertisement::OnInitSuccess()
{
    return Shared().initSuccess;
}

Observable<> Advertisement::OnInitFailed()
{
    return Shared().initFailed;
}

Observable<> Advertisement::OnInterstitialClosed()
{
    return Shared().interstitialClosed;
}

Observable<> Advertisement::OnRewardClosed()
{
    return Shared().rewardClosed;
}

Observable<> Advertisement::OnBannerLoaded()
{
    return Shared().bannerLoaded;
}

void Advertisement::Initialize(int userAge)
{
    if (const auto config = LoadConfig()) {
        SetUp(*config, userAge);
    }
}

void Advertisement::AutoInitialize()
{
    if (const auto config = LoadConfig(); config && config->AutoInitialize) {
        SetUp(*config, config->DefaultUserAge);
    }
}

bool Advertisement::IsInitialized()
{
    return static_cast<bool>(Shared().root);
}

void Advertisement::SetUp(const AdvertisementConfig& config, int userAge)
{
    // A repeated call is dropped whole, its age included: after an automatic set-up with the
    // default age 0, Initialize(30) leaves young mode on.
    if (IsInitialized()) {
        return;
    }
    auto& scenes = Runtime::Get<Engine::SceneManager>();
    const auto scene = scenes.Load(Engine::SceneReference(RootScene));
    // The component must sit on the first root object of the scene, as no other object is
    // searched.
    const auto root = scene->roots.front()->GetComponent<Advertisement>();

    // The limit is inclusive: with 12, a player of 12 gets young mode and one of 13 does not.
    const bool isYoung = userAge <= config.MaxChildrenAge;
    Log::Warning("[Advertisement]: Enabled {} mode!", isYoung ? "young" : "default");

    root->BuildSource(config);
    const auto source = root->_advertisingSource;
    // The shared root is still empty here, so after this return IsInitialized stays false and a
    // later call can try again.
    if (!source) {
        scenes.UnloadAsync(scene).Forget();
        return;
    }
    if (isYoung) {
        source->EnableYoungMode();
    } else {
        source->DisableYoungMode();
    }
    // These callbacks capture nothing and find the subjects through Shared(), so they do not
    // depend on the component's lifetime.
    source->Initialize([] { Shared().initSuccess.Emit(); }, [] { Shared().initFailed.Emit(); });
    root->ListenToSource();

    Log::Info("[Advertisement]: Advertisement is initialized!");
    // Published last, because the other methods use _advertisingSource without testing it: whoever
    // finds a root also finds its source.
    Shared().root = root;
}

// Reports failure by leaving _advertisingSource empty, which SetUp tests.
void Advertisement::BuildSource(const AdvertisementConfig& config)
{
    if (config.AdvertisingSourceType == AdvertisingSourceType::Mediation) {
        const auto mediation = Runtime::Get<Engine::RootContainer>().container->TryResolve<Engine::IAdvertMediation>();
        if (!mediation) {
            Log::Error("Advertisement: This device has no advert mediation!");
            return;
        }
        // Ownership goes to _ownedSource, while _advertisingSource is the one reference through
        // which both kinds of source are used.
        _advertisingSource = _ownedSource = std::make_shared<MediationAdapter>(config.Mediation, mediation, Object());
        return;
    }
    if (HasContent(DebugSourcePrefab)) {
        _advertisingSource =
            Engine::Instantiate(Engine::Prefab(DebugSourcePrefab), Object())->GetComponent<IAdvertisingSource>();
    }
    // Reached both when the prefab is missing and when its instance lacks the component.
    if (!_advertisingSource) {
        Log::Error("Advertisement: AdvertisementDebug not found!");
    }
}

void Advertisement::ListenToSource()
{
    _advertisingSource->OnInterstitialClosed().Subscribe([] { Shared().interstitialClosed.Emit(); }).AddTo(*this);
    _advertisingSource->OnRewardClosed().Subscribe([] { Shared().rewardClosed.Emit(); }).AddTo(*this);
    _advertisingSource->OnBannerLoaded()
        .Subscribe([this] {
            // Applied before listeners hear of the load, so a listener that shows or hides the
            // banner has the last word.
            ApplyBannerState();
            Shared().bannerLoaded.Emit();
        })
        .AddTo(*this);
}

// A completed interstitial restarts the countdown, whether the countdown or the game asked for it.
void Advertisement::ShowInterstitial(const EndCallback& endCallback, std::string_view placementName)
{
    Request(&Advertisement::_interstitialCallback, endCallback, [&](Advertisement& root) {
        root._advertisingSource->ShowInterstitial(root.Finisher(&Advertisement::_interstitialCallback, true),
                                                  placementName);
    });
}

void Advertisement::ShowReward(const EndCallback& endCallback, std::string_view placementName,
                               bool resetInterstitialTimer)
{
    Request(&Advertisement::_rewardCallback, endCallback, [&](Advertisement& root) {
        // Must come before the source is asked: a source may end the request at once, and a pause
        // set after that would have no finisher left to lift it.
        root._timer.Pause();
        root._advertisingSource->ShowReward(root.Finisher(&Advertisement::_rewardCallback, resetInterstitialTimer),
                                            placementName);
    });
}

// The member pointer lets one body serve both kinds while their slots stay independent. The show
// function runs before this returns, which is why the callers' lambdas may capture their arguments
// by reference.
void Advertisement::Request(Slot slot, const EndCallback& endCallback, Engine::FunctionRef<void(Advertisement&)> show)
{
    const auto root = RootOrWarn();
    // A refusal leaves the slot untouched, so the request already pending there still gets its own
    // end.
    if (!root || ((*root).*slot).IsPending()) {
        if (endCallback) {
            endCallback(root ? AdvertisementStatus::AlreadyShowing : AdvertisementStatus::NotLoaded);
        }
        return;
    }
    ((*root).*slot).Occupy(endCallback);
    // The slot is filled before this point because the source may finish the request inside the
    // call, and Finish needs the callback in place.
    try {
        show(*root);
    } catch (...) {
        // No end will come to free the slot, and every later request would be refused.
        ((*root).*slot).Forget();
        // ShowReward had paused the countdown, and no finisher will run to lift that.
        root->_timer.Unpause();
        throw;
    }
}

// Builds the callback that the source calls at the end. With a start value of 20 and 7 left,
// Completed with the reset flag puts the countdown back to 20, while Canceled lets it go on from
// 7. The countdown is settled before the caller is told, so a timer call made in the caller's
// callback takes effect last.
EndCallback Advertisement::Finisher(Slot slot, bool completionResetsTimer)
{
    return [root = Ref<Advertisement>(*this), slot, completionResetsTimer](AdvertisementStatus status) {
        if (completionResetsTimer && status == AdvertisementStatus::Completed) {
            root->_timer.Reset();
        }
        root->_timer.Unpause();
        ((*root).*slot).Finish(status);
    };
}

void Advertisement::ShowBanner()
{
    if (const auto root = RootOrWarn()) {
        root->_bannerShowing = true;
        root->ApplyBannerState();
    }
}

void Advertisement::HideBanner()
{
    if (const auto root = RootOrWarn()) {
        root->_bannerShowing = false;
        root->ApplyBannerState();
    }
}

// Leaves _bannerShowing as it was, so a banner that loads later still follows the last show or
// hide.
void Advertisement::DestroyBanner()
{
    if (const auto root = RootOrWarn()) {
        root->_advertisingSource->DestroyBanner();
    }
}

void Advertisement::ApplyBannerState()
{
    if (_bannerShowing) {
        _advertisingSource->ShowBanner();
    } else {
        _advertisingSource->HideBanner();
    }
}

bool Advertisement::IsInterstitialReady()
{
    const auto root = RootOrWarn();
    return root && root->_advertisingSource->IsInterstitialReady();
}

bool Advertisement::IsRewardReady()
{
    const auto root = RootOrWarn();
    return root && root->_advertisingSource->IsRewardReady();
}

bool Advertisement::IsBannerReady()
{
    const auto root = RootOrWarn();
    return root && root->_advertisingSource->IsBannerReady();
}

void Advertisement::StartInterstitialTimer(int seconds, bool loop, std::shared_ptr<ITimerHandler> handler)
{
    if (const auto root = RootOrWarn()) {
        if (!handler) {
            handler = std::make_shared<InterstitialTimerShowHandler>("");
        }
        // Called on each start, even when the countdown is already running and therefore keeps its
        // earlier handler and drops this one.
        handler->Initialize();
        root->_timer.Start(seconds, loop, std::move(handler));
    }
}

// Pauses do not nest, since the timer holds a single flag: one unpause lifts them all. Pausing a
// stopped countdown has no effect.
void Advertisement::PauseInterstitialTimer()
{
    if (const auto root = RootOrWarn()) {
        root->_timer.Pause();
    }
}

// Reads the shared root directly, as do the reset and stop calls below, so before set-up these
// three do nothing and log no warning.
void Advertisement::UnpauseInterstitialTimer()
{
    if (const auto root = Shared().root) {
        root->_timer.Unpause();
    }
}

void Advertisement::ResetInterstitialTimer()
{
    if (const auto root = Shared().root) {
        root->_timer.Reset();
    }
}

void Advertisement::StopInterstitialTimer()
{
    if (const auto root = Shared().root) {
        root->_timer.Stop();
    }
}

void Advertisement::OnApplicationPause(bool paused)
{
    if (paused) {
        _timer.Pause();
    } else {
        _timer.Unpause();
    }
}

// Stop only clears the timer's flags; its routine is cancelled when the timer is destroyed.
// Pending callers are dropped without a status.
void Advertisement::OnDestroy()
{
    _timer.Stop();
    _interstitialCallback.Forget();
    _rewardCallback.Forget();
}

Task<> InterstitialTimerShowHandler::Execute()
{
    const TaskCompletionSource<> ended;
    // Whatever the status, the wait ends. A refusal calls back at once, so a looping countdown
    // simply begins its next round instead of hanging.
    Advertisement::ShowInterstitial([ended](AdvertisementStatus) { ended.TrySetResult(); }, _placementName);
    return ended.GetTask();
}

} // namespace Dravel::Advertisement

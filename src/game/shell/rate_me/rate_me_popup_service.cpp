/*
 * Decides from a small saved record whether the rating popup is due, and queues it if so.
 * InitializeAsync has to finish before TryShowRateMePopup is called, since the decision rests on
 * the loaded flag and start time. Queuing the popup restarts the interval, and a click on its rate
 * button sets the flag that ends all further asking. The installer at the end registers the
 * service with the interval, file name and store address held in its asset.
 */
#include "game/shell/rate_me/rate_me_popup_service.hpp"

#include "engine/assets/asset_type.hpp"
#include "framework/popups/popup_service.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "game/shell/rate_me/rate_me_popup.hpp"
#include "services/save/save_service.hpp"

namespace Quorbel::Rerudar::View {
namespace {

class RateMePopupService final : public IRateMePopupService {
public:
    struct SaveData {
        /// When the current interval started.
        DateTime UpdateTime;
        bool PlayerAlreadyRatedTheGame = false;

        ENGINE_FIELDS(SaveData, (), UpdateTime, PlayerAlreadyRatedTheGame)
    };

    RateMePopupService(Ref<IPopupService> popupService, Ref<ISaveService> saveService,
                       Named<"interval", std::chrono::minutes> interval,
                       Named<"saveFileName", std::string> saveFileName, Named<"storeUrl", std::string> storeUrl)
        : _popupService(std::move(popupService)),
          _saveService(std::move(saveService)),
          _intervalMinutes(interval.value),
          _saveFileName(std::move(saveFileName.value)),
          _storeUrl(std::move(storeUrl.value))
    {}

    Task<> InitializeAsync() override;
    bool TryShowRateMePopup() override;
    const std::string& StoreURL() const override { return _storeUrl; }

private:
    void SetupScreen(UiScreens::IRateMePopup& popup);
    void ResetCounter();
    // The record in memory is already up to date when this is called, so callers go on without
    // waiting for the write.
    void Save() { _saveService->SaveAsync(_saveFileName, _saveData).Forget(); }

    Ref<IPopupService> _popupService;
    Ref<ISaveService> _saveService;
    std::chrono::minutes _intervalMinutes;
    std::string _saveFileName;
    std::string _storeUrl;
    SaveData _saveData;
    // Holds the listener on the rate button of the latest popup; each new showing replaces the one
    // before.
    Subscription _rating;
};

Task<> RateMePopupService::InitializeAsync()
{
    // Any unsuccessful load counts as a first start. The fresh record is saved at once, so that
    // the next launch measures from the same moment instead of starting the interval again.
    if (const auto loaded = co_await _saveService->LoadAsync<SaveData>(_saveFileName); loaded.Successful) {
        _saveData = loaded.ResultData;
    } else {
        // The first interval starts at the first start.
        _saveData = SaveData{.UpdateTime = Time::Now()};
        co_await _saveService->SaveAsync(_saveFileName, _saveData);
    }
}

bool RateMePopupService::TryShowRateMePopup()
{
    if (_saveData.PlayerAlreadyRatedTheGame) {
        Log::Info("RateMePopup not Available because PlayerAlreadyRatedTheGame ");
        return false;
    }
    // With the default of 3 days the interval is 4320 minutes. Exactly 4320 minutes is still too
    // soon, and a clock that was set back gives a negative difference, which is refused as well.
    if (Time::Now() - _saveData.UpdateTime <= _intervalMinutes) {
        Log::Info("RateMePopup was already shown recently");
        return false;
    }
    // The interval restarts when the popup is queued, not when it is seen or answered. With a
    // positive interval, a second call right afterwards therefore returns false and queues no
    // duplicate.
    _popupService->AddForcePopupToQueue<UiScreens::IRateMePopup>([this](auto& popup) { SetupScreen(popup); });
    ResetCounter();
    return true;
}

void RateMePopupService::SetupScreen(UiScreens::IRateMePopup& popup)
{
    // The click alone counts as having rated, whatever the player then does on the store page.
    _rating = popup.OnRateMeButton().Subscribe([this] {
        _saveData.PlayerAlreadyRatedTheGame = true;
        Save();
    });
}

void RateMePopupService::ResetCounter()
{
    _saveData.UpdateTime = Time::Now();
    Save();
}

} // namespace
} // namespace Quorbel::Rerudar::View

namespace Quorbel::Rerudar::Config {
namespace {

class RateMePopupServiceInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        // The names given here must match those in the service's Named constructor parameters.
        builder.Register<View::RateMePopupService>()
            .As<View::IRateMePopupService>()
            .WithParameter("interval", CalculateTotalMinutes(_minutes, _hours, _days))
            .WithParameter("saveFileName", saveFileName)
            .WithParameter("storeUrl", androidStoreUrl);
    }

private:
    static std::chrono::minutes CalculateTotalMinutes(int minutes, int hours, int days)
    {
        // Hours and days convert to minutes without loss: 30 minutes, 5 hours and 1 day give 30 +
        // 300 + 1440 = 1770 minutes.
        return std::chrono::minutes(minutes) + std::chrono::hours(hours) + std::chrono::days(days);
    }

    std::string androidStoreUrl;
    /// Kept for a build for that store; this one opens the address above.
    std::string iOSStoreUrl;
    std::string saveFileName = "RateMePopupData";
    int _minutes = 0;
    int _hours = 0;
    int _days = 3;

    ENGINE_FIELDS(RateMePopupServiceInstaller, (), androidStoreUrl, iOSStoreUrl, saveFileName, _minutes, _hours, _days)
};
ENGINE_REGISTER_ASSET(RateMePopupServiceInstaller);

} // namespace
} // namespace Quorbel::Rerudar::Config

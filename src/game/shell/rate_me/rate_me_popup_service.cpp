#include "game/shell/rate_me/rate_me_popup_service.hpp"

#include "engine/assets/asset_type.hpp"
#include "framework/popups/popup_service.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "game/shell/rate_me/rate_me_popup.hpp"
#include "services/save/save_service.hpp"

namespace Quorbel::Rerudar::View {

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
          _interval(interval.value),
          _saveFileName(std::move(saveFileName.value)),
          _storeUrl(std::move(storeUrl.value))
    {}

    Task<> InitializeAsync() override;
    bool TryShowRateMePopup() override;
    const std::string& StoreURL() const override { return _storeUrl; }

private:
    void Store(SaveData data);

    Ref<IPopupService> _popupService;
    Ref<ISaveService> _saveService;
    std::chrono::minutes _interval;
    std::string _saveFileName;
    std::string _storeUrl;
    std::optional<SaveData> _saveData;
    Subscription _rating;
};

Task<> RateMePopupService::InitializeAsync()
{
    if (const auto loaded = co_await _saveService->LoadAsync<SaveData>(_saveFileName); loaded.Successful) {
        _saveData = loaded.ResultData;
    } else {
        Store({.UpdateTime = Time::Now()});
    }
}

bool RateMePopupService::TryShowRateMePopup()
{
    const SaveData data = _saveData.value();
    if (data.PlayerAlreadyRatedTheGame) {
        Log::Info("RateMePopup not Available because PlayerAlreadyRatedTheGame ");
        return false;
    }
    const DateTime now = Time::Now();
    if (now - data.UpdateTime <= _interval) {
        Log::Info("RateMePopup was already shown recently");
        return false;
    }
    _popupService->AddForcePopupToQueue<UiScreens::IRateMePopup>([this, now](UiScreens::IRateMePopup& popup) {
        _rating = popup.OnRateMeButton().Subscribe(
            [this, now] { Store({.UpdateTime = now, .PlayerAlreadyRatedTheGame = true}); });
    });
    Store({.UpdateTime = now});
    return true;
}

void RateMePopupService::Store(SaveData data)
{
    _saveData = data;
    _saveService->SaveAsync(_saveFileName, data).Forget();
}

} // namespace Quorbel::Rerudar::View

namespace Quorbel::Rerudar::Config {

class RateMePopupServiceInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<View::RateMePopupService>()
            .As<View::IRateMePopupService>()
            .WithParameter("interval", Interval())
            .WithParameter("saveFileName", saveFileName)
            .WithParameter("storeUrl", androidStoreUrl);
    }

private:
    std::chrono::minutes Interval() const
    {
        return std::chrono::minutes(_minutes) + std::chrono::hours(_hours) + std::chrono::days(_days);
    }

    std::string androidStoreUrl;
    std::string saveFileName = "RateMePopupData";
    int _minutes = 0;
    int _hours = 0;
    int _days = 3;

    ENGINE_FIELDS(RateMePopupServiceInstaller, (), androidStoreUrl, saveFileName, _minutes, _hours, _days)
};
ENGINE_REGISTER_ASSET(RateMePopupServiceInstaller);

} // namespace Quorbel::Rerudar::Config

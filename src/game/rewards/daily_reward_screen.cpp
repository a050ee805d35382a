#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "framework/popups/base_popup.hpp"
#include "framework/popups/popup_service.hpp"
#include "game/navigation/menu_popups.hpp"
#include "game/rewards/calendar_data.hpp"
#include "game/rewards/daily_reward_btn.hpp"
#include "services/save/save_service.hpp"

#include <vector>

namespace Quorbel::Rerudar {
namespace {

/// The reward calendar: one day a calendar day, in order. A streak survives one missed day; after two it starts again
/// at day 1, which the record learns when the calendar is next opened.
class DailyRewardScreen final : public ABasePopup, public IDailyRewardScreen {
public:
    static constexpr std::string_view DailyDataKey = "DailyDataKeyFirst";

    DailyRewardScreen() : ABasePopup(PopupType::DAILY_REWARD) {}

    void Construct(Ref<IBusService> busService, Ref<ISaveService> saveService, Ref<IPopupService> popupService)
    {
        _busService = std::move(busService);
        _saveService = std::move(saveService);
        _popupService = std::move(popupService);
    }

    Task<> Show() override
    {
        PrepareDays();
        Add(_close->OnClick().Subscribe([this] { Close(); }));
        Add(_closeBG->OnClick().Subscribe([this] { Close(); }));
        co_await ABasePopup::Show();
    }

    void Close() { _popupService->HideCurrentScreen().Forget(); }

private:
    static DateTime Midnight(std::chrono::local_days day) { return Time::AtLocal(Engine::ClockReading(day)); }

    void PrepareDays()
    {
        const auto today = Time::Now().Day();
        const auto yesterday = today - std::chrono::days(1);
        const std::string key(DailyDataKey);
        auto loaded = _saveService->FastLoad<CalendarData>(key);
        // Whole local days, so that a change of the clock's offset moves no streak.
        if (!loaded || yesterday - loaded->LastDay.Day() > std::chrono::days(1)) {
            loaded = CalendarData{Midnight(yesterday), 0};
            _saveService->FastSave(key, *loaded);
        }
        _record = *loaded;

        // A claim on a later day than today means the clock has been set back since: nothing is due until it has
        // caught up, so that going back and forth pays no day twice.
        const bool claimedToday = _record.LastDay.Day() >= today;
        for (int i = 0; i < static_cast<int>(_btns.size()); ++i) {
            _btns[i]->Configure(i == _record.Strike && !claimedToday, i<_record.Strike, i> _record.Strike,
                                [this](const std::string& moneyKey, float amount) { Claim(moneyKey, amount); });
        }
    }

    void Claim(const std::string& moneyKey, float amount)
    {
        _busService->AddCoins(moneyKey, amount);
        _busService->OnUpdateMoneyValue();
        _record.LastDay = Midnight(Time::Now().Day());
        ++_record.Strike;
        _saveService->FastSave(std::string(DailyDataKey), _record);
    }

    std::vector<Ref<DailyRewardBtn>> _btns;
    Ref<Engine::Button> _close;
    Ref<Engine::Button> _closeBG;

    Ref<IBusService> _busService;
    Ref<ISaveService> _saveService;
    Ref<IPopupService> _popupService;
    CalendarData _record;

    ENGINE_FIELDS(DailyRewardScreen, (ABasePopup), _btns, _close, _closeBG)
};
ENGINE_REGISTER_COMPONENT(DailyRewardScreen);

/// Marks the calendar's scene; it has nothing of its own to install.
class DailyRewardScreenInstaller final : public Engine::Component {
    ENGINE_FIELDS(DailyRewardScreenInstaller, ())
};
ENGINE_REGISTER_COMPONENT(DailyRewardScreenInstaller);

} // namespace
} // namespace Quorbel::Rerudar

#pragma once

#include "game/economy/timer_data.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorbel::Rerudar {

/// The balance of each currency, by its money key: always a number from zero to the cap. Every change is saved.
class ICoinsHolder {
public:
    virtual ~ICoinsHolder() = default;

    /// Pays the sum if the balance covers it. A currency that was never credited or read refuses even a sum of 0.
    virtual bool TrySellCoins(const std::string& key, float sum) = 0;
    virtual void AddCoins(const std::string& key, float sum) = 0;
    virtual float GetCurrentCoins(const std::string& key) = 0;

    /// A cap of 0 is no cap.
    virtual void SetCoinsMax(const std::string& key, float maxVal) = 0;
    virtual bool IsCoinsAtMax(const std::string& key) = 0;
    virtual float GetMaxForCoins(const std::string& key) const = 0;
};

/// Named timers on the wall clock, kept after they end. One that ends while the game is paused is reported in the first
/// frame afterwards; one that ends while it is closed is found inactive, and is not reported.
class ITimerHolder {
public:
    virtual ~ITimerHolder() = default;

    /// Replaces the key's timer, whose end is then never reported. One that is already over ends inside this call.
    virtual void SetTimer(const std::string& key, DateTime startTime, std::chrono::seconds duration) = 0;

    /// The store's own record, so a holder sees it turn inactive. Null when the key never had a timer.
    virtual std::shared_ptr<const Timers::TimerData> GetTimerData(const std::string& key) const = 0;
    virtual bool TimerIsContinuing(const std::string& key) const = 0;

    /// For debugging: every duration becomes 0. Ends are still reported when they were due.
    virtual void SkipAllTimers() = 0;

    // Both emit the timer's key.
    virtual Observable<std::string> OnTimerStarted() const = 0;
    virtual Observable<std::string> OnTimerEnded() const = 0;
};

/// The tap-upgrade level of each currency, shared by all its rooms. It starts at 1.
class IClickHolder {
public:
    virtual ~IClickHolder() = default;

    virtual int GetClick(const std::string& key) = 0;
    virtual void SetClick(const std::string& key, int level) = 0;
};

/// The money store: every tap, purchase, reward and booster goes through it. It is usable once it has booted.
class IBusService : public ICoinsHolder, public ITimerHolder, public IClickHolder {
public:
    /// Sets and saves a balance regardless of the currency's cap.
    virtual void ForceCoins(const std::string& moneyKey, float coins) = 0;

    /// A room's place in the order in which its currency's rooms were built; nothing while it is not built.
    virtual std::optional<int> GetRoomBuildId(const std::string& moneyKey, const std::string& roomKey) = 0;
    /// Puts the room last in that order, even one that already has a place.
    virtual void SetRoomBuildId(const std::string& moneyKey, const std::string& roomKey) = 0;
    // A build id means nothing without its currency: these two throw.
    [[noreturn]] void GetRoomBuildId(const std::string& roomKey) const;
    [[noreturn]] void SetRoomBuildId(const std::string& roomKey) const;
    /// The number of built rooms, over all currencies.
    virtual int GetBuyedIncsCount() const = 0;
    /// The money keys that have a built room.
    virtual std::vector<std::string> GetCurrentMoneys() const = 0;

    // Income per second: of all rooms of a currency, or of one.
    virtual float GetCurrentCPS(const std::string& moneyKey) const = 0;
    virtual float GetCurrentCPS(const std::string& moneyKey, const std::string& roomKey) const = 0;
    /// Counts all income anew from the saved props.
    virtual void UpdateCPS() = 0;
    virtual void UpdateCPSIncrease(const std::string& moneyKey, const std::string& roomKey, float increaseValue) = 0;

    /// Tells money views to redraw. The store never does so by itself: whoever moves money decides.
    virtual void OnUpdateMoneyValue() = 0;
    virtual Observable<> OnUpdateMoney() const = 0;
};

} // namespace Quorbel::Rerudar

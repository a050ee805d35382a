#include "playtest/monkey/purchase_audit.hpp"

#include "game/economy/money_container.hpp"
#include "game/economy/props_saves.hpp"
#include "playtest/driver.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace Playtest {
namespace {

using Quorbel::Rerudar::MoneyLimit;
using Quorbel::Rerudar::PropsSaves;
using Quorbel::Rerudar::PropsSavesKey;

constexpr auto BalancesKey = "BUS_Money";
constexpr auto TapLevelsKey = "BUS_Click";
/// A booster is delivered by starting its timers, and paid for; the timers also change as they run out.
constexpr auto TimersKey = "BUS_Timer";
/// A plot, by its record and its timer together.
constexpr auto RoadmapKey = "Roadmap";
/// An entry to an event, which takes a ticket, by the count of events started.
constexpr auto EventsKey = "EventsSaveData";

int CountLevels(const PropsSaves& rooms)
{
    int levels = 0;
    for (const auto& [room, props] : rooms) {
        for (const auto& [key, prop] : props) {
            levels += prop.CurrentLevel;
        }
    }
    return levels;
}

/// Each currency starts at level 1.
int CountUpgrades(const std::map<std::string, int>& tapLevels)
{
    int upgrades = 0;
    for (const auto& [currency, level] : tapLevels) {
        upgrades += level - 1;
    }
    return upgrades;
}

bool AnyFell(const std::map<std::string, float>& before, const std::map<std::string, float>& after)
{
    return std::ranges::any_of(before, [&](const auto& was) {
        const auto now = after.find(was.first);
        return (now == after.end() ? 0.0F : now->second) < was.second;
    });
}

/// The currencies that rose, when another fell in the same commit. Two exchanges made in one frame by two fingers may
/// cross, each paying with what the other bought, so that every currency they touch ends lower: any purchase of the
/// game spends one currency, so two that fell together were exchanged.
int CountExchanges(const std::map<std::string, float>& before, const std::map<std::string, float>& after)
{
    int rose = 0;
    int fell = 0;
    for (const auto& [currency, balance] : after) {
        const auto was = before.find(currency);
        const float old = was == before.end() ? 0.0F : was->second;
        rose += balance > old ? 1 : 0;
        fell += balance < old ? 1 : 0;
    }
    return fell == 0 ? 0 : std::max(rose, fell - 1);
}

} // namespace

PurchaseAudit::PurchaseAudit(Driver& driver)
    : PurchaseAudit([&driver](const std::string& key) { return driver.Preferences()->ReadCommitted(key); })
{}

PurchaseAudit::PurchaseAudit(Reader read) : _read(std::move(read))
{
    UpdateBelongings();
    HasChanged(TimersKey);
    HasChanged(RoadmapKey);
    HasChanged(EventsKey);
}

void PurchaseAudit::ReadFrom(Reader read)
{
    _read = std::move(read);
}

PurchaseAudit::Purchases PurchaseAudit::Check()
{
    const Belongings before = _belongings;
    UpdateBelongings();
    const bool plot = HasChanged(RoadmapKey);
    const bool timers = HasChanged(TimersKey);
    const bool entry = HasChanged(EventsKey);
    const Purchases bought{.props = _belongings.propLevels - before.propLevels,
                           .tapUpgrades = _belongings.tapUpgrades - before.tapUpgrades,
                           .boosters = timers && !plot && AnyFell(before.balances, _belongings.balances) ? 1 : 0,
                           .exchanges = CountExchanges(before.balances, _belongings.balances),
                           .plots = plot ? 1 : 0,
                           .entries = entry ? 1 : 0};
    if (bought.props < 0 || bought.tapUpgrades < 0) {
        throw std::runtime_error("levels that were bought have gone from the save");
    }
    const bool isDelivered =
        bought.props + bought.tapUpgrades + bought.boosters + bought.exchanges + bought.plots + bought.entries > 0;
    for (const auto& [currency, balance] : before.balances) {
        if (const float left = _belongings.balances[currency]; left < std::min(balance, MoneyLimit) && !isDelivered) {
            throw std::runtime_error(
                fmt::format("the saved {} fell from {} to {}, and nothing was delivered", currency, balance, left));
        }
    }
    return bought;
}

bool PurchaseAudit::HasChanged(const std::string& key)
{
    const std::string text = _read(key).value_or("");
    return std::exchange(_lastTexts[key], text) != text;
}

template <class T>
std::optional<T> PurchaseAudit::ReadIfChanged(const std::string& key)
{
    try {
        return HasChanged(key) ? std::optional(Engine::Json::Deserialize<T>(_lastTexts[key])) : std::nullopt;
    } catch (const Engine::Json::Error&) {
        return std::nullopt; // A script may begin with a damaged save.
    }
}

void PurchaseAudit::UpdateBelongings()
{
    if (auto balances = ReadIfChanged<std::map<std::string, float>>(BalancesKey)) {
        _belongings.balances = std::move(*balances);
    }
    if (const auto rooms = ReadIfChanged<PropsSaves>(PropsSavesKey)) {
        _belongings.propLevels = CountLevels(*rooms);
    }
    if (const auto tapLevels = ReadIfChanged<std::map<std::string, int>>(TapLevelsKey)) {
        _belongings.tapUpgrades = CountUpgrades(*tapLevels);
    }
}

} // namespace Playtest

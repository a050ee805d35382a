/*
 * Answers a room's questions about prices, incomes and limits. Figures come from the tables in its
 * holder, found by the room's money key; grade and level limits come from the room's own list of
 * builds. GetPrice and GetCPS share LookUp, which logs a missing currency or cell and returns
 * nothing, and each then substitutes its own fallback.
 */
#include "game/economy/balance/balancer.hpp"

#include "engine/assets/asset_type.hpp"
#include "game/economy/balance/bake_balance_data_holder.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {
namespace {

constexpr float UnknownPrice = -1.0F;
constexpr float UnknownCPS = 1.0F;

std::optional<float> LookUp(const BalanceTables& tables, const std::string& moneyKey, BalanceTable::Cell cell)
{
    // Replaced before the search, so an error logs build 0 where the caller passed -1.
    if (cell.buildId == -1) {
        cell.buildId = 0;
    }
    const auto table = tables.find(moneyKey);
    const auto figure = table == tables.end() ? std::nullopt : table->second.At(cell);
    if (!figure) {
        Log::Error("No data exists in {}, ID {}, LVL {}, BuildId {}", moneyKey, cell.propId, cell.level, cell.buildId);
    }
    return figure;
}

} // namespace

ENGINE_REGISTER_ASSET(Balancer);

float Balancer::GetPrice(int id, int level, int buildId) const
{
    return LookUp(TablesHolder().Tables().BakedDynamicPrice, _moneyKey(), {id, level, buildId}).value_or(UnknownPrice);
}

float Balancer::GetCPS(int id, int level, int buildId) const
{
    return LookUp(TablesHolder().Tables().BakedDynamicCPS, _moneyKey(), {id, level, buildId}).value_or(UnknownCPS);
}

int Balancer::CoveredLevel(int level) const
{
    const BalanceTables& incomes = TablesHolder().Tables().BakedDynamicCPS;
    const auto table = incomes.find(_moneyKey());
    // Without the test for 0 levels, the minimum below would be -1.
    if (table == incomes.end() || table->second.GetShape().levels == 0) {
        return level;
    }
    // With 50 levels the last is 49: level 60 becomes 49, and level 12 stays 12.
    return std::min(level, table->second.GetShape().levels - 1);
}

const BuildedIdData& Balancer::GetBuildIdFromId(int id) const
{
    // A negative id must be caught before the cast below, which would turn it into a huge number
    // and select the last entry. An empty list has no last entry to clamp to.
    if (id < 0 || _buildedIds.empty()) {
        return *_baseBuildedData;
    }
    return *_buildedIds[std::min(static_cast<std::size_t>(id), _buildedIds.size() - 1)];
}

void Balancer::Validate()
{
    if (_roomName.empty() || !MoneyContainer || !_bakeBalanceDataHolder) {
        throw std::invalid_argument("a room needs a _roomName, a MoneyContainer and a _bakeBalanceDataHolder");
    }
}

} // namespace Quorbel::Rerudar

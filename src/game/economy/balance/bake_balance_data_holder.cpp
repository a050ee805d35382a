/*
 * Supplies the income and price tables, parsed from two text assets or, failing that, computed
 * from the build curves. Tables loads them on first use and keeps them, while PrepareTables does
 * the same work ahead of time, spread over two frames. Both rely on LoadBakedData, which turns to
 * WriteData when the read throws. Checked compares parsed tables with the raw data, so a missing
 * currency counts as a failed read and leads to a rebake.
 */
#include "game/economy/balance/bake_balance_data_holder.hpp"

#include "engine/assets/asset_type.hpp"

#include <algorithm>
#include <optional>

namespace Quorbel::Rerudar {
namespace {

constexpr int PropCount = 40;

using Builds = std::vector<Asset<BuildedIdData>>;

// Finds one size that fits all builds of a currency. With MaxLevel 100 and 80 and GradeSwichLevel
// 10 and 25, there are 100 + 25 * 2 = 150 levels for 2 builds; the two maxima may come from
// different builds.
BalanceTable::Shape ShapeFor(const Builds& builds)
{
    int maxLevel = 0;
    int gradeStep = 0;
    for (const auto& build : builds) {
        maxLevel = std::max(maxLevel, build->MaxLevel);
        gradeStep = std::max(gradeStep, build->GradeSwichLevel);
    }
    const int count = static_cast<int>(builds.size());
    return {.props = PropCount, .levels = maxLevel + gradeStep * count, .builds = count};
}

// The curve is a member function, CPS or Price, so both tables share one shape. A cell's buildId
// is an index into builds, which makes the order of that list part of the table's meaning.
BalanceTable Bake(const Builds& builds, float (BuildedIdData::*curve)(int, int) const)
{
    return {ShapeFor(builds), [&](BalanceTable::Cell cell) {
                return std::invoke(curve, builds[static_cast<std::size_t>(cell.buildId)], cell.propId, cell.level);
            }};
}

} // namespace

ENGINE_REGISTER_ASSET(BakeBalanceDataHolder);

const BakedBalance& BakeBalanceDataHolder::Tables()
{
    if (!_tables) {
        _tables = LoadBakedData([this] { return ReadBakedData(); });
    }
    return *_tables;
}

Task<> BakeBalanceDataHolder::PrepareTables()
{
    if (_tables) {
        co_return;
    }
    // Each file is parsed in a frame of its own, which halves the longest frame.
    std::optional<BalanceTables> incomes;
    try {
        RequireFiles();
        incomes = ParseBalanceTables(_cpsAsset->Text());
    } catch (const std::exception&) {
        // Takes the ordinary path, in which LoadBakedData logs a failed read and rebakes.
        Tables();
        co_return;
    }
    co_await NextFrame();
    // Tables may have been called during the wait. Filling them again would replace tables to
    // which a reference has already been given out.
    if (!_tables) {
        _tables =
            LoadBakedData([&] { return Checked({std::move(*incomes), ParseBalanceTables(_priceAsset->Text())}); });
    }
}

void BakeBalanceDataHolder::RequireFiles() const
{
    if (!_cpsAsset || !_priceAsset) {
        throw std::runtime_error("_cpsAsset or _priceAsset is not set");
    }
}

BakedBalance BakeBalanceDataHolder::ReadBakedData() const
{
    RequireFiles();
    return Checked({ParseBalanceTables(_cpsAsset->Text()), ParseBalanceTables(_priceAsset->Text())});
}

BakedBalance BakeBalanceDataHolder::Checked(BakedBalance tables) const
{
    // Tables that lack a currency would price all of its props as out of reach.
    for (const auto& [money, builds] : _rawDynamicData) {
        // Entries without a money are passed over here; WriteData is the one that rejects them.
        if (money && (!tables.BakedDynamicCPS.contains(money->MoneyKey) ||
                      !tables.BakedDynamicPrice.contains(money->MoneyKey))) {
            throw std::runtime_error(fmt::format("the baked tables lack '{}'", money->MoneyKey));
        }
    }
    return tables;
}

void BakeBalanceDataHolder::WriteData(BakedBalance& tables) const
{
    // Starting from empty tables lets the check for duplicates below see only the keys added in
    // this run.
    tables = {};
    for (const auto& [money, builds] : _rawDynamicData) {
        if (!money || builds.empty()) {
            throw std::runtime_error("an entry lacks its Money or its BuildedData");
        }
        if (tables.BakedDynamicCPS.contains(money->MoneyKey)) {
            throw std::runtime_error(fmt::format("'{}' is listed twice", money->MoneyKey));
        }
        tables.BakedDynamicCPS.emplace(money->MoneyKey, Bake(builds, &BuildedIdData::CPS));
        tables.BakedDynamicPrice.emplace(money->MoneyKey, Bake(builds, &BuildedIdData::Price));
    }
}

// Takes the read as a function so that its exceptions arise inside the try. It is called before
// this method returns, so the lambdas may capture locals by reference.
BakedBalance BakeBalanceDataHolder::LoadBakedData(Engine::FunctionRef<BakedBalance()> read) const
{
    try {
        return read();
    } catch (const std::exception& error) {
        Log::Error("Exception while LoadBakedData;\nException trace:\n{}", error.what());
        Log::Error("Trying rebake");
    }
    BakedBalance tables;
    try {
        WriteData(tables);
        Log::Info("Data baked runtime");
    } catch (const std::exception& error) {
        Log::Error("Exception while BakeDynamicData;\nException trace:\n{}", error.what());
    }
    return tables;
}

} // namespace Quorbel::Rerudar

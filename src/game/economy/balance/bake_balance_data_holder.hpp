#pragma once

#include "engine/assets/text_asset.hpp"
#include "engine/core/function_ref.hpp"
#include "game/economy/balance/balance_table.hpp"
#include "game/economy/balance/builded_id_data.hpp"
#include "game/economy/money_container.hpp"

namespace Quorbel::Rerudar {

/// What one currency's tables are baked from: the curves of each build, in the order of their ids.
struct DynamicBakeData {
    Asset<MoneyContainer> Money;
    std::vector<Asset<BuildedIdData>> BuildedData;

    ENGINE_FIELDS(DynamicBakeData, (), Money, BuildedData)
};

struct BakedBalance {
    BalanceTables BakedDynamicCPS;
    BalanceTables BakedDynamicPrice;

    bool operator==(const BakedBalance&) const = default;
};

/// The balance tables of every currency. The build bakes them into two JSON files; should those be unreadable, the game
/// bakes the same tables itself.
class BakeBalanceDataHolder final : public Engine::AAsset {
public:
    /// Loads on the first call. It never throws: a currency that could be neither read nor baked has no tables.
    const BakedBalance& Tables();
    /// Loads as `Tables` does, but over two frames.
    Task<> PrepareTables();

    /// The tables in the two files. Throws when they cannot be read.
    BakedBalance ReadBakedData() const;

    /// Bakes currency after currency. Throws at one that is listed twice or has no build, leaving the earlier ones.
    void WriteData(BakedBalance& tables) const;

    Asset<Engine::TextAsset> _cpsAsset;
    Asset<Engine::TextAsset> _priceAsset;

private:
    /// What `read` gives, or the tables baked here when it throws.
    BakedBalance LoadBakedData(Engine::FunctionRef<BakedBalance()> read) const;
    void RequireFiles() const;
    /// Throws when the tables lack a currency.
    BakedBalance Checked(BakedBalance tables) const;

    std::vector<DynamicBakeData> _rawDynamicData;
    std::optional<BakedBalance> _tables;

    ENGINE_FIELDS(BakeBalanceDataHolder, (), _rawDynamicData, _cpsAsset, _priceAsset)
};

} // namespace Quorbel::Rerudar

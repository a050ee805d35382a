#pragma once

#include "framework/prelude.hpp"

#include <string>

namespace Quorbel::Rerudar {

/// The most that any balance can hold, and so the cap of a currency that has none.
inline constexpr float MoneyLimit = 0x1p64F;

/// One currency.
class MoneyContainer final : public Engine::AAsset {
public:
    /// The cap of the balance; 0 for none.
    float MoneyMaxValue = 0.0F;
    std::string MoneyKey;
    /// The text-sprite tag that follows an amount.
    std::string MoneyEmoji;
    /// The address of the picture of one piece of it, as it flies from a tap; empty where nothing shows it. An address
    /// rather than a sprite, so that the balance tables can be baked without the atlases.
    std::string MoneyIcon;

    /// The bank's price factor when this currency pays.
    float MoneyCostRate = 0.0F;
    /// The base amount that the bank gives when this currency is bought.
    float MoneyOutputRate = 0.0F;
    /// Multiplies the paying currency's income in the price when this currency is bought.
    float CPSMultiplierForBank = 1.0F;

    // What the bank drew and saw at its last refresh. Neither configured nor saved.
    float AdditionalRate = 0.0F;
    float CachedBankCPS = 0.0F;
    float CachedBankCount = 0.0F;

private:
    void Validate() override;

    ENGINE_FIELDS(MoneyContainer, (), MoneyMaxValue, MoneyKey, MoneyEmoji, MoneyIcon, MoneyCostRate, MoneyOutputRate,
                  CPSMultiplierForBank)
};

} // namespace Quorbel::Rerudar

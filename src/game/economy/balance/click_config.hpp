#pragma once

#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {

/// A room's two curves over the tap-upgrade level.
class ClickConfig final : public Engine::AAsset {
public:
    /// What a tap earns, before boosters.
    float GetClickIncome(int level) const;

    /// What the next level costs.
    float GetClickPrice(int level) const;

private:
    float _baseClickCoins = 0.5F;
    float _baseClickPrice = 10.0F;
    float _priceCoef = 1.015F;
    float _incomeCoef = 1.04F;

    ENGINE_FIELDS(ClickConfig, (), _baseClickCoins, _baseClickPrice, _priceCoef, _incomeCoef)
};

} // namespace Quorbel::Rerudar

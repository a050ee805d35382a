#include "game/economy/balance/builded_id_data.hpp"

#include "engine/assets/asset_type.hpp"

#include <cmath>

namespace Quorbel::Rerudar {
namespace {

// Single precision throughout, and a half goes to the even tenth: prices that players know depend on both.
float Grow(float base, float perProp, int propId, float perLevel, int level)
{
    const float exact =
        base * std::pow(perProp, static_cast<float>(propId)) * std::pow(perLevel, static_cast<float>(level));
    return std::nearbyint(exact * 10.0F) / 10.0F;
}

} // namespace

ENGINE_REGISTER_ASSET(BuildedIdData);

float BuildedIdData::Price(int propId, int level) const
{
    return Grow(_basePrice, _iDCoeff, propId, _lvlCoef, level);
}

float BuildedIdData::CPS(int propId, int level) const
{
    return level == 0 ? 0.0F : Grow(_baseCPS, _iDCPSCoeff, propId, _lvlCPSCoef, level);
}

void BuildedIdData::Validate()
{
    if (GradeSwichLevel <= 0 || MaxLevel <= 0) {
        throw std::invalid_argument("GradeSwichLevel and MaxLevel must be positive");
    }
}

} // namespace Quorbel::Rerudar

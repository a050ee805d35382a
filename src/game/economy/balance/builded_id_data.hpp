#pragma once

#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {

/// The curves and limits of a room's props at one place in its currency's build order. Prices and incomes grow by a
/// factor per prop and a factor per level, and are rounded to one decimal.
class BuildedIdData final : public Engine::AAsset {
public:
    /// The price of the level after this one.
    float Price(int propId, int level) const;
    /// Income per second; none at level 0.
    float CPS(int propId, int level) const;

    /// The last level that can be bought while a prop shows this grade.
    int LevelBound(int gradeNumber) const { return MaxLevel + gradeNumber * GradeSwichLevel; }

    /// Levels to a grade.
    int GradeSwichLevel = 10;
    int MaxLevel = 50;

private:
    void Validate() override;

    float _basePrice = 10.0F;
    float _lvlCoef = 1.25F;
    float _iDCoeff = 1.5F;
    float _baseCPS = 0.5F;
    float _lvlCPSCoef = 1.1F;
    float _iDCPSCoeff = 1.35F;

    ENGINE_FIELDS(BuildedIdData, (), _basePrice, _lvlCoef, _iDCoeff, _baseCPS, _lvlCPSCoef, _iDCPSCoeff,
                  GradeSwichLevel, MaxLevel)
};

} // namespace Quorbel::Rerudar

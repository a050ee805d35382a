#pragma once

#include "engine/graphics/sprite.hpp"
#include "engine/localization/term.hpp"

#include <cstdint>
#include <string>

namespace Quorbel::Rerudar {

class Balancer;
class PropView;
struct PropData;

/// What one row of the prop shop shows and sells. The row's label and the purchase both go by `IsMax`, so they cannot
/// disagree.
struct ShopBtnData {
    static ShopBtnData Of(const PropData& prop, const PropView& view, const Balancer& room, int buildId);

    /// The level counted from the start of the current grade. It is wide enough for whatever a save holds.
    std::int64_t LevelInGrade() const { return CurrentLevel + (std::int64_t{StartGrade} - Grade) * SwichGradeLevel; }

    std::string Key;
    Engine::Term Name;
    Engine::Sprite Icon;
    int CurrentLevel = 0;
    int StartGrade = 0;
    int Grade = 0;
    int SwichGradeLevel = 0;
    /// How many levels the current grade has.
    int LevelsInGrade = 0;
    float CoinsPerSeconds = 0.0F;
    /// Of the next level; negative when there is none.
    float Price = -1.0F;
    /// The prop is at or beyond its last level, or the tables have no price for the next.
    bool IsMax = false;
};

} // namespace Quorbel::Rerudar

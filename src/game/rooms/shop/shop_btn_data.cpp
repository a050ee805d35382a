/*
 * Builds a row's snapshot from the prop's data, its view and the room's balance. The grade comes
 * first, as the last level and the grade's length are worked out from it, and a negative price
 * then marks the prop as finished.
 */
#include "game/rooms/shop/shop_btn_data.hpp"

#include "game/economy/balance/balancer.hpp"
#include "game/economy/props_saves.hpp"
#include "game/rooms/props/prop_view.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {
namespace {

constexpr int UsualGradeCount = 3;

// A prop with fewer grades than usual stops one grade's worth of levels earlier for each that it lacks.
int LastLevel(const BuildedIdData& build, const PropView& view, const Grade& grade)
{
    // With two grades, 1 is lacking, so the bound of the grade before is used. The max keeps a
    // fourth grade from raising the bound.
    const int lacking = std::max(UsualGradeCount - static_cast<int>(view.Grades.size()), 0);
    return build.LevelBound(grade.GradeNumber - lacking);
}

} // namespace

ShopBtnData ShopBtnData::Of(const PropData& prop, const PropView& view, const Balancer& room, int buildId)
{
    const BuildedIdData& build = room.GetBuildIdFromId(buildId);
    // Kept as a reference because the last grade is recognised below by its address; a copy would
    // never match.
    const Rerudar::Grade& grade = view.GetCurrentGrade(prop.CurrentLevel, build.GradeSwichLevel);
    const int lastLevel = LastLevel(build, view, grade);
    // With 25 levels a grade and a start at grade 1, grade 3 has 50 before it; if the last level
    // is 60, that final grade has 10.
    const int levelsBefore = (grade.GradeNumber - view.StartGrade) * build.GradeSwichLevel;
    const float price = prop.CurrentLevel < lastLevel ? room.GetPrice(prop.CurrentID, prop.CurrentLevel, buildId) : -1;
    return {
        .Key = view.Key,
        .Name = grade.Name,
        .Icon = grade.Sprite,
        .CurrentLevel = prop.CurrentLevel,
        .StartGrade = prop.StartGrade,
        .Grade = grade.GradeNumber,
        .SwichGradeLevel = build.GradeSwichLevel,
        .LevelsInGrade = &grade == &view.Grades.back() ? lastLevel - levelsBefore : build.GradeSwichLevel,
        .CoinsPerSeconds = room.GetCPS(prop.CurrentID, room.CoveredLevel(prop.CurrentLevel), buildId),
        .Price = price,
        .IsMax = price < 0.0F,
    };
}

} // namespace Quorbel::Rerudar

/*
 * Switches a prop's grades and details on and off. Validate numbers the grades in list order, and
 * SetState and IsShowing compare against those numbers. SeetGradeStetes applies one number to all
 * the grades, then passes it to the character's effects where there are any.
 */
#include "game/rooms/props/prop_view.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/image.hpp"
#include "game/rooms/effects/vfx_view.hpp"
#include "game/rooms/props/prop_detail.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(PropDetail);
ENGINE_REGISTER_COMPONENT(PropView);

void Grade::SetState(int currentGrade) const
{
    // A lower grade marked `isNotDisabled` stays beneath the current one: at grade 2 a marked
    // grade 1 is still shown, while grade 3 is hidden.
    Obj->SetActive(GradeNumber == currentGrade || (GradeNumber < currentGrade && isNotDisabled));
}

const Grade& PropView::GetCurrentGrade(int level, int gradeLevel) const
{
    const int last = static_cast<int>(Grades.size()) - 1;
    // With a gradeLevel of 10, levels 1 to 10 give index 0 and level 11 gives index 1. Levels
    // below 1 count as 1, high ones stop at the last grade, and a gradeLevel of 0 or less gives
    // the last grade at once.
    const int index = gradeLevel > 0 ? std::min((std::max(level, 1) - 1) / gradeLevel, last) : last;
    return Grades[static_cast<std::size_t>(index)];
}

bool PropView::IsShowing(const Grade& grade) const
{
    return Object().IsActiveSelf() && grade.GradeNumber == _curerntGradeNumber;
}

void PropView::SeetGradeStetes(int currentGrade)
{
    _curerntGradeNumber = currentGrade;
    for (const Grade& grade : Grades) {
        grade.SetState(currentGrade);
    }
    Object().SetActive(true);
    if (VFXViewCharacter) {
        VFXViewCharacter->SetGrade(currentGrade);
    }
}

void PropView::SetDisable()
{
    Object().SetActive(false);
}

void PropView::ShowDetails(int level) const
{
    for (const auto& detail : Object().GetComponentsInChildren<PropDetail>()) {
        detail->Object().SetActive(detail->IsThereAt(level));
    }
}

Ref<Engine::SceneObject> PropView::DetailChangedBy(int level) const
{
    for (const auto& detail : Object().GetComponentsInChildren<PropDetail>()) {
        // A detail that comes at 5 and goes at 8 answers to levels 5 and 8 only. The first such
        // detail found is returned.
        if (detail->IsThereAt(level) != detail->IsThereAt(level - 1)) {
            return detail->Object();
        }
    }
    return nullptr;
}

void PropView::Validate()
{
    if (Key.empty() || Grades.empty()) {
        throw std::invalid_argument("a prop needs a key and a grade");
    }
    int number = StartGrade;
    for (Grade& grade : Grades) {
        grade.GradeNumber = number++;
        // A star in the object's name sets the flag, and its absence does not clear one already
        // set.
        grade.isNotDisabled |= grade.Obj->Name().find('*') != std::string::npos;
        if (const auto image = grade.Obj->GetComponent<Engine::Image>()) {
            grade.Sprite = image->GetSprite();
        }
        if (!grade.Name || !grade.Sprite) {
            throw std::invalid_argument(
                fmt::format("grade {} of '{}' needs a name and an icon", grade.GradeNumber, Key));
        }
    }
}

} // namespace Quorbel::Rerudar

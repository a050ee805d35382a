#pragma once

#include "engine/graphics/sprite.hpp"
#include "engine/localization/term.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

#include <string>
#include <vector>

namespace Quorbel::Rerudar {

class VFXView;

/// One look of a prop.
struct Grade {
    Engine::Term Name;
    Ref<Engine::SceneObject> Obj;
    /// The icon in the shop. An object that carries an image gives its own.
    Engine::Sprite Sprite;
    /// It stays in view under the higher grades. A "*" in the object's name says the same.
    bool isNotDisabled = false;
    /// Follows from its place in the list and the prop's `StartGrade`.
    int GradeNumber = 0;

    void SetState(int currentGrade) const;

    ENGINE_FIELDS(Grade, (), Name, Obj, Sprite, isNotDisabled)
};

/// One prop of a room, with a look for each of its grades.
class PropView final : public Engine::Component {
public:
    /// It is shown even before it has been bought.
    bool IsExistInStart = false;
    /// Its name in the saves.
    std::string Key;
    int StartGrade = 0;
    /// Lowest first, and never empty.
    std::vector<Grade> Grades;

    /// Each grade lasts for `gradeLevel` levels from level 1 on, and the last one for ever.
    const Grade& GetCurrentGrade(int level, int gradeLevel) const;

    /// The grade that is shown, which lags behind a purchase until the shop closes.
    int CurrentGradeNumber() const { return _curerntGradeNumber; }

    bool IsShowing(const Grade& grade) const;

    /// Shows the prop at that grade number.
    void SeetGradeStetes(int currentGrade);
    void SetDisable();

    /// Shows each `PropDetail` below the prop that is there at that level, and hides the others.
    void ShowDetails(int level) const;

    /// One that comes or goes on reaching that level, if any does.
    Ref<Engine::SceneObject> DetailChangedBy(int level) const;

private:
    void Validate() override;

    /// The character whose products improve along with this prop.
    OptionalRef<VFXView> VFXViewCharacter;
    int _curerntGradeNumber = 0;

    ENGINE_FIELDS(PropView, (), IsExistInStart, Key, StartGrade, Grades, VFXViewCharacter)
};

} // namespace Quorbel::Rerudar

#pragma once

#include "engine/ui/controls/button.hpp"
#include "game/shell/age/snap_scrolling.hpp"

namespace Quorbel::AgeNeutralScreen {

/// Joins the age wheel to its button, which works only while the wheel is on an age.
class NeutralScreenManager final : public Engine::Component {
public:
    Observable<int> OnUserAgeApplied() const { return _onUserAgeApplied; }

private:
    void Awake() override;
    void ApplyUserAge() const;
    void AgeOptionChangeHandler(const AgeOption& option) const;

    Ref<SnapScrolling> _snapScrollingAge;
    Ref<Engine::Button> _applyButton;
    Subject<int> _onUserAgeApplied;

    ENGINE_FIELDS(NeutralScreenManager, (), _snapScrollingAge, _applyButton)
};

} // namespace Quorbel::AgeNeutralScreen

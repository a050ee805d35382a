/*
 * Enables the button as the wheel changes, and on a press emits the age of the wheel's current
 * entry.
 */
#include "game/shell/age/neutral_screen_manager.hpp"

#include "engine/scene/component_type.hpp"

namespace Quorbel::AgeNeutralScreen {

ENGINE_REGISTER_COMPONENT(NeutralScreenManager);

void NeutralScreenManager::Awake()
{
    _applyButton->OnClick().Subscribe([this] { ApplyUserAge(); }).AddTo(*this);
    _snapScrollingAge->OnAgeOptionChanged()
        .Subscribe([this](const AgeOption& option) { AgeOptionChangeHandler(option); })
        .AddTo(*this);
}

void NeutralScreenManager::ApplyUserAge() const
{
    // Checked here too, because the button is only updated when the selection changes, and the
    // wheel starts on its entry of age 0 without reporting it.
    if (const int age = _snapScrollingAge->GetCurrentElement().Age(); age != 0) {
        _onUserAgeApplied.Emit(age);
    }
}

void NeutralScreenManager::AgeOptionChangeHandler(const AgeOption& option) const
{
    _applyButton->SetInteractable(option.Age() != 0);
}

} // namespace Quorbel::AgeNeutralScreen

/*
 * Compares the animated number with the mouth last shown at each update and touches the scene
 * objects only when the two differ, so a steady face costs one comparison.
 */
#include "game/rooms/characters/leap_sing_helper.hpp"

#include "engine/scene/component_type.hpp"

namespace Game::CharacterAnimation {

ENGINE_REGISTER_COMPONENT(LeapSingHelper);

void LeapSingHelper::Validate()
{
    if (_editMode) {
        ShowMouth();
    }
}

void LeapSingHelper::Update()
{
    if (CurrentStatess != _currentMouth) {
        ShowMouth();
    }
}

void LeapSingHelper::ShowMouth()
{
    _currentMouth = CurrentStatess;
    for (int shape = 0; const auto& mouth : _mouths) {
        mouth->SetActive(shape++ == _currentMouth);
    }
}

} // namespace Game::CharacterAnimation

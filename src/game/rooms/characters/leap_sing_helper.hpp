#pragma once

#include "engine/animation/animated_number.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

#include <vector>

namespace Game::CharacterAnimation {

/// Shows the one of a character's mouths that `CurrentStatess` numbers, or none when the list has no such mouth. Until
/// the number first leaves 0 the mouths stay as they were authored.
class LeapSingHelper final : public Engine::Component, public Engine::IAnimatedNumber {
public:
    int Number() const override { return CurrentStatess; }
    void SetNumber(int number) override { CurrentStatess = number; }

private:
    void Validate() override;
    void Update() override;

    void ShowMouth();

    std::vector<Ref<Engine::SceneObject>> _mouths;
    /// Shows the authored number as soon as the file is read, for trying out a face.
    bool _editMode = false;
    int _currentMouth = 0;
    /// The mouth that the character's animation asks for.
    int CurrentStatess = 0;

    ENGINE_FIELDS(LeapSingHelper, (), _mouths, _editMode, CurrentStatess)
};

} // namespace Game::CharacterAnimation

#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace Game::CharacterAnimation {

enum class AnimationActionType {
    SHOW_TOY,
    HIDE_TOY,
    SHOW_BOX,
    HIDE_BOX,
    SHOW_WORKING_EFFECT,
    HIDE_WORKING_EFFECT,
    SELECTED_NEXT_TOY,
};
ENGINE_ENUM(AnimationActionType, SHOW_TOY, HIDE_TOY, SHOW_BOX, HIDE_BOX, SHOW_WORKING_EFFECT, HIDE_WORKING_EFFECT,
            SELECTED_NEXT_TOY)

/// How a room drives one of its characters, whichever way that character is animated.
class CharacterAnimationHandler : public Engine::Component {
public:
    /// Moves the work on by one step.
    virtual void OnNextFrameTrigger() = 0;

    /// Shows how hard the character is working: 0 or less is at ease, 1 absorbed, 2 straining.
    virtual void SetWorkloadValue(float workload) = 0;

    /// What happens on the bench in the course of the steps.
    Observable<AnimationActionType> AnimationAction() const { return _animationActionSubject; }

protected:
    void OnAnimationAction(AnimationActionType actionType) { _animationActionSubject.Emit(actionType); }

private:
    Subject<AnimationActionType> _animationActionSubject;
};

} // namespace Game::CharacterAnimation

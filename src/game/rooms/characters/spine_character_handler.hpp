#pragma once

#include "engine/skeleton/skeleton_animation.hpp"
#include "game/rooms/characters/character_animation_handler.hpp"

#include <span>

namespace Game::CharacterAnimation {

struct AnimationEventData {
    /// Counted from the event before it, or from the start of the step.
    Seconds EventTime{};
    AnimationActionType ActionType{};

    ENGINE_FIELDS(AnimationEventData, (), EventTime, ActionType)
};

/// One step of a character's work.
struct CharacterAnimationData {
    std::string AnimationName;
    /// A tap that comes sooner than this does not start the next step.
    Seconds MinPlayningAnimTime{};
    std::vector<AnimationEventData> EventData;

    ENGINE_FIELDS(CharacterAnimationData, (), AnimationName, MinPlayningAnimTime, EventData)
};

/// A skeletal character that works through a cycle of steps, one a tap, and shows the workload in its face. Every step
/// delivers all its events in order: one that is cut short delivers the rest at once. An animation that is not named is
/// not used.
class SpineCharacterHandler final : public CharacterAnimationHandler {
public:
    static constexpr int BaseTrackIndex = 0;
    static constexpr int RerudarTrackIndex = 1;
    static constexpr int EarsTrackIndex = 2;
    static constexpr int FaceTrackIndex = 3;
    static constexpr Seconds NoActivityDelay = 10s;

    void OnNextFrameTrigger() override;
    void SetWorkloadValue(float workload) override;

private:
    void Validate() override;
    void Awake() override;
    void Update() override;

    Engine::AnimationTracks& Tracks() const { return _skeletonAnimation->Tracks(); }
    const CharacterAnimationData& Step() const { return _rerudarAnimationSteps[_currentStepIndex]; }

    void DeliverEventsUpTo(Seconds stepTime);
    void Loop(int track, const std::string& animation);
    void ShowNoActivity();

    Ref<Engine::SkeletonAnimation> _skeletonAnimation;
    std::vector<CharacterAnimationData> _rerudarAnimationSteps;
    std::string _baseAnimationName;
    std::string _earsAnimationName;
    std::string _idleAnimName;
    std::string _noActivityAnimName;
    std::string _interestAnimName;
    std::string _strainAnimName;

    std::size_t _currentStepIndex = 0;
    std::span<const AnimationEventData> _pendingEvents;
    Seconds _lastEventTime{};
    /// Since the last tap, or the end of the last show of boredom.
    Seconds _timer{};

    ENGINE_FIELDS(SpineCharacterHandler, (), _skeletonAnimation, _rerudarAnimationSteps, _baseAnimationName,
                  _earsAnimationName, _idleAnimName, _noActivityAnimName, _interestAnimName, _strainAnimName)
};

} // namespace Game::CharacterAnimation

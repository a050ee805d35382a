/*
 * Drives the work track one step a tap and keeps a span of the step's events that are still due. A
 * tap delivers what is left of the old step before it plays the next, while each update delivers
 * what the track time has reached. The face track follows the workload instead, and turns to
 * boredom once `_timer`, which updates advance and taps reset, reaches its limit.
 */
#include "game/rooms/characters/spine_character_handler.hpp"

#include "engine/scene/component_type.hpp"

namespace Game::CharacterAnimation {
namespace {

constexpr float StrainingWorkload = 1.5F;

} // namespace

ENGINE_REGISTER_COMPONENT(SpineCharacterHandler);

void SpineCharacterHandler::OnNextFrameTrigger()
{
    // Reset ahead of the check, so a tap too early to start the next step still puts off boredom.
    _timer = {};
    if (!IsActiveAndEnabled() || Tracks().TrackTime(RerudarTrackIndex) < Step().MinPlayningAnimTime) {
        return;
    }
    // Must come before the index moves, since the span is about to be replaced by the next step's
    // events.
    DeliverEventsUpTo(Seconds::max());

    _currentStepIndex = (_currentStepIndex + 1) % _rerudarAnimationSteps.size();
    Tracks().Play(RerudarTrackIndex, Step().AnimationName);
    _pendingEvents = Step().EventData;
    _lastEventTime = {};
    DeliverEventsUpTo(0s);
}

void SpineCharacterHandler::SetWorkloadValue(float workload)
{
    if (workload > 0) {
        Loop(FaceTrackIndex, workload < StrainingWorkload ? _interestAnimName : _strainAnimName);
    } else if (_noActivityAnimName.empty()) {
        Loop(FaceTrackIndex, _idleAnimName);
    } else if (Tracks().Current(FaceTrackIndex) != _noActivityAnimName) {
        // Reached only while boredom is not playing, so later calls at ease leave that animation
        // to finish.
        _timer >= NoActivityDelay ? ShowNoActivity() : Loop(FaceTrackIndex, _idleAnimName);
    }
}

void SpineCharacterHandler::Validate()
{
    // Step() indexes this list and the cycle takes a remainder by its size, so neither works on an
    // empty one.
    if (_rerudarAnimationSteps.empty()) {
        throw std::invalid_argument("a character needs a step of work");
    }
    for (const CharacterAnimationData& step : _rerudarAnimationSteps) {
        _skeletonAnimation->RequireAnimation(step.AnimationName);
    }
    for (const std::string& name : {_baseAnimationName, _earsAnimationName, _idleAnimName, _noActivityAnimName,
                                    _interestAnimName, _strainAnimName}) {
        _skeletonAnimation->RequireAnimation(name);
    }
}

void SpineCharacterHandler::Awake()
{
    Loop(BaseTrackIndex, _baseAnimationName);
    Loop(EarsTrackIndex, _earsAnimationName);
    Loop(FaceTrackIndex, _idleAnimName);

    // So the first tap begins the cycle.
    _currentStepIndex = _rerudarAnimationSteps.size() - 1;
    Tracks().Play(RerudarTrackIndex, Step().AnimationName);
}

void SpineCharacterHandler::Update()
{
    _timer += Time::Delta();
    DeliverEventsUpTo(Tracks().TrackTime(RerudarTrackIndex));
}

void SpineCharacterHandler::DeliverEventsUpTo(Seconds stepTime)
{
    // Event times add up: with events of 200ms and then 300ms, the second is due at 500ms, so a
    // step time of 400ms delivers only the first.
    while (!_pendingEvents.empty() && _lastEventTime + _pendingEvents.front().EventTime <= stepTime) {
        const AnimationEventData event = _pendingEvents.front();
        _pendingEvents = _pendingEvents.subspan(1);
        _lastEventTime += event.EventTime;
        OnAnimationAction(event.ActionType);
    }
}

void SpineCharacterHandler::Loop(int track, const std::string& animation)
{
    // An animation already on the track is left alone, so repeated calls with the same workload do
    // not start it over.
    if (!animation.empty() && Tracks().Current(track) != animation) {
        Tracks().Play(track, animation, {.loop = true});
    }
}

void SpineCharacterHandler::ShowNoActivity()
{
    const auto backToIdle = [self = Ref<SpineCharacterHandler>(*this)] {
        if (self) {
            self->_timer = {};
            self->Loop(FaceTrackIndex, self->_idleAnimName);
        }
    };
    Tracks().Play(FaceTrackIndex, _noActivityAnimName, {.onComplete = backToIdle});
}

} // namespace Game::CharacterAnimation

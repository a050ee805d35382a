/*
 * Runs a small state machine over animation tracks. Update advances the clock, shows the current
 * state and then looks for an open transition, as the parameter and trigger setters also do at
 * once. The first open transition in list order wins, and one call takes at most one. Validate
 * binds the tracks and checks the state names, so that entering a state later finds its target.
 */
#include "engine/animation/animator.hpp"

#include "engine/scene/component_type.hpp"

#include <cmath>

namespace Engine {

ENGINE_REGISTER_COMPONENT(Animator);

Seconds AnimatorState::Duration() const
{
    Seconds duration{0};
    for (const AnimationTrack& track : tracks) {
        duration = std::max(duration, track.End());
    }
    return duration;
}

void Animator::SetFloat(std::string parameter, float value)
{
    _parameters[std::move(parameter)] = value;
    TakeTransition({});
}

void Animator::Validate()
{
    if (_states.empty()) {
        throw std::invalid_argument("an animator needs a state");
    }
    for (AnimatorState& state : _states) {
        std::ranges::for_each(state.tracks, &AnimationTrack::Bind);
    }
    for (const AnimatorTransition& transition : _transitions) {
        IndexOf(transition.to);
        // An empty `from` has no name to look up, so the already checked `to` stands in.
        IndexOf(transition.from.empty() ? transition.to : transition.from);
        // Equal sides mean a parameter without a bound, or a bound without a parameter.
        if (transition.parameter.empty() == (transition.above || transition.below)) {
            throw std::invalid_argument("a transition's parameter goes together with 'above' or 'below'");
        }
    }
}

void Animator::Update()
{
    const AnimatorState& state = _states[_current];
    // Tested before the clock advances, so the frame that passes the end is still shown. A 1
    // second clip at 0.99 with a step of 0.02 is posed at 1.01, on its last keys, and holds from
    // the next frame.
    const bool isHolding = !state.loop && _time >= state.Duration();
    _time += Time::Delta(_timeline);
    if (!isHolding) {
        Show();
    }
    TakeTransition({});
}

std::size_t Animator::IndexOf(const std::string& state) const
{
    const auto found = std::ranges::find(_states, state, &AnimatorState::name);
    if (found == _states.end()) {
        throw std::invalid_argument("there is no state '" + state + "'");
    }
    return static_cast<std::size_t>(found - _states.begin());
}

bool Animator::IsOpen(const AnimatorTransition& transition, std::string_view trigger) const
{
    // Without `from`, the target state itself is excluded, or an unconditional transition would
    // restart it on every update. The clock is not wrapped for loops, so `atEnd` stays open after
    // the first pass.
    const bool startsHere = transition.from.empty() ? transition.to != State() : transition.from == State();
    if (!startsHere || transition.trigger != trigger || (transition.atEnd && _time < _states[_current].Duration())) {
        return false;
    }
    const auto parameter = _parameters.find(transition.parameter);
    const float value = parameter == _parameters.end() ? 0 : parameter->second;
    return (!transition.above || value > *transition.above) && (!transition.below || value < *transition.below);
}

void Animator::TakeTransition(std::string_view trigger)
{
    const auto open = std::ranges::find_if(_transitions, [&](const auto& way) { return IsOpen(way, trigger); });
    if (open != _transitions.end()) {
        Enter(IndexOf(open->to));
    }
}

void Animator::Enter(std::size_t state)
{
    // Rest comes before the new pose, so that properties keyed in both states end with the new
    // state's values.
    std::ranges::for_each(_states[_current].tracks, &AnimationTrack::Rest);
    _current = state;
    _time = Seconds::zero();
    Show();
}

void Animator::Show() const
{
    const AnimatorState& state = _states[_current];
    const double duration = state.Duration().count();
    // A loop of 1.5 seconds at 4 seconds samples 1. A zero duration is kept away from fmod, which
    // would give NaN.
    const Seconds time = state.loop && duration > 0 ? Seconds(std::fmod(_time.count(), duration)) : _time;
    for (const AnimationTrack& track : state.tracks) {
        track.Apply(time);
    }
}

} // namespace Engine

#pragma once

#include "engine/animation/animation_track.hpp"
#include "engine/core/time/time.hpp"
#include "engine/scene/component.hpp"

#include <map>
#include <string>

namespace Engine {

ENGINE_ENUM(Timeline, Game, Real)

/// A clip that lasts until its last key. One that does not loop then holds its last pose.
struct AnimatorState {
    std::string name;
    bool loop = false;
    std::vector<AnimationTrack> tracks;

    Seconds Duration() const;

    ENGINE_FIELDS(AnimatorState, (), name, loop, tracks)
};

/// A way from one state (any other, when `from` is left out) to another. It is taken when all that it names holds.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
    bool atEnd = false;
    std::string parameter;
    std::optional<float> above;
    std::optional<float> below;

    ENGINE_FIELDS(AnimatorTransition, (), from, to, trigger, atEnd, parameter, above, below)
};

/// Plays one of several states, starting with the first, and moves between them as triggers and parameters tell it.
/// Both act inside the call that sets them, so a trigger that no transition takes is lost rather than saved up.
/// What only the state it leaves had keyed goes back to rest. Being disabled takes it back to the first state.
class Animator final : public Component {
public:
    void SetTrigger(std::string_view trigger) { TakeTransition(trigger); }

    /// A parameter that was never set is 0.
    void SetFloat(std::string parameter, float value);
    void SetBool(std::string parameter, bool value) { SetFloat(std::move(parameter), value ? 1.0F : 0.0F); }

    const std::string& State() const { return _states[_current].name; }

private:
    void Validate() override;
    void OnEnable() override { Show(); }
    void OnDisable() override { Enter(0); }
    void Update() override;

    std::size_t IndexOf(const std::string& state) const;
    bool IsOpen(const AnimatorTransition& transition, std::string_view trigger) const;
    void TakeTransition(std::string_view trigger);
    void Enter(std::size_t state);
    void Show() const;

    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    Timeline _timeline = Timeline::Game;

    std::map<std::string, float> _parameters;
    std::size_t _current = 0;
    Seconds _time{0};

    ENGINE_FIELDS(Animator, (), _states, _transitions, _timeline)
};

} // namespace Engine

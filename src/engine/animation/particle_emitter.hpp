#pragma once

#include "engine/animation/keyframes.hpp"
#include "engine/core/function_ref.hpp"

#include <cstdint>
#include <optional>

namespace Engine {

/// Written as `[min, max]`, or as one number.
struct FloatRange {
    float min = 0;
    float max = 0;

    void ReadFrom(const Node& node, const ContentContext& context);
};

/// One particle at one moment.
struct Particle {
    Vec2 birthplace; ///< In fractions of the emitting rectangle.
    Vec2 travel;
    float size;
    float rotation;
    float alpha;
    int variety; ///< A number of its own, for choosing among pictures and colours.
};

/// One run of an emitter.
struct Emission {
    std::uint64_t seed = 0;
    Seconds age{0};
    /// The age at which it was told to emit no more.
    std::optional<Seconds> stoppedAt;
};

/// How particles are born and how they fly. Nothing is simulated: each particle follows from the emission's seed and
/// age alone, so particles take no memory, cost nothing until they are drawn, and leave the game's random numbers
/// alone.
struct ParticleEmitter {
    int _burst = 0;                   ///< Born at the start.
    float _rate = 0;                  ///< Born each second...
    std::optional<Seconds> _duration; ///< ...for this long, or until stopped.
    FloatRange _lifetime{1, 1};       ///< In seconds.
    FloatRange _direction{0, 360};    ///< In degrees clockwise from up.
    FloatRange _speed;
    FloatRange _size{32, 32}; ///< The picture's width.
    FloatRange _rotation;
    FloatRange _spin;
    Vec2 _gravity{0.0F};
    float _drag = 0;                 ///< Speed shrinks by the factor e in `1 / _drag` seconds.
    Keyframes<float> _scaleOverLife; ///< Keyed from 0 at birth to 1 at death, as is the next.
    Keyframes<float> _alphaOverLife;

    bool IsEndless() const { return _rate > 0 && !_duration; }

    /// Whether a particle may still be alive or yet to be born.
    bool IsAlive(const Emission& emission) const;

    /// The living particles, oldest first.
    void ForEachParticle(const Emission& emission, FunctionRef<void(const Particle&)> visit) const;

    ENGINE_FIELDS(ParticleEmitter, (), _burst, _rate, _duration, _lifetime, _direction, _speed, _size, _rotation, _spin,
                  _gravity, _drag, _scaleOverLife, _alphaOverLife)
};

} // namespace Engine

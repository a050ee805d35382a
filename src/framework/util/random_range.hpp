#pragma once

#include "engine/serialization/fields.hpp"

namespace Brindlework {

/// Bounds written in configuration, from which a value is drawn with the engine's generator. In content it is a map,
/// `{_min: 1, _max: 2}`; the particle emitter's `Engine::FloatRange` is another type, written `[1, 2]` or as one
/// number.
class FloatRange final {
public:
    FloatRange() = default;
    FloatRange(float min, float max) : _min(min), _max(max) {}

    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetMin(float min) { _min = min; }
    void SetMax(float max) { _max = max; }

    /// Both bounds included.
    float Randomized() const;
    /// A value drawn as by `Randomized`, negated half of the time.
    float RandomizedRandomSign() const;

private:
    float _min = 0.0F;
    float _max = 0.0F;

    ENGINE_FIELDS(FloatRange, (), _min, _max)
};

/// Whole-number bounds written in configuration, both included, from which a value is drawn with the engine's
/// generator.
class IntRange final {
public:
    IntRange() = default;
    IntRange(int min, int max) : _min(min), _max(max) {}

    int Min() const { return _min; }
    int Max() const { return _max; }

    /// Any number from `Min` to `Max`, the largest whole number included.
    int Randomized() const;
    /// A value drawn as by `Randomized`, negated half of the time. The smallest whole number, which has no negation,
    /// stays as it is.
    int RandomizedRandomSign() const;

private:
    int _min = 0;
    int _max = 0;

    ENGINE_FIELDS(IntRange, (), _min, _max)
};

} // namespace Brindlework

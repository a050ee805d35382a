#pragma once

#include "engine/core/math/geometry.hpp"
#include "engine/core/time/duration.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// Idle life for scenery and badges: endless motion about the pose that the object has when this is enabled, and to
/// which it returns when this is disabled. It touches only the properties that it is told to move.
class AmbientMotion final : public Component {
private:
    void Validate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Pose(double seconds, float wave);
    float Drifted(double seconds) const;

    Vec2 _bob{0.0F};    ///< How far it swings to each side.
    float _sway = 0;    ///< Degrees to each side.
    float _pulse = 0;   ///< The share by which it grows and shrinks.
    Seconds _period{2}; ///< Of those three...
    float _phase = 0;   ///< ...and where in it they start, from 0 to 1.
    float _spin = 0;    ///< Degrees a second.
    float _drift = 0;   ///< Units a second to the right. Having left its parent, it comes in again at the other side.

    Vec2 _restPosition{0.0F};
    Vec2 _restScale{1.0F};
    float _restRotation = 0;
    TimeSpan _start{0};

    ENGINE_FIELDS(AmbientMotion, (), _bob, _sway, _pulse, _period, _phase, _spin, _drift)
};

} // namespace Engine

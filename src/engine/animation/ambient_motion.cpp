/*
 * Derives the pose from the time since enabling and not from the previous frame, so rounding
 * errors do not pile up. OnEnable captures the rest pose and the start time, which Update needs to
 * turn the age into a wave for Pose. OnDisable sends zeros through the same Pose, which restores
 * just the properties that were in motion.
 */
#include "engine/animation/ambient_motion.hpp"

#include "engine/core/time/time.hpp"
#include "engine/scene/component_type.hpp"

#include <cmath>
#include <numbers>

namespace Engine {

ENGINE_REGISTER_COMPONENT(AmbientMotion);

void AmbientMotion::Validate()
{
    if (_period <= Seconds::zero()) {
        throw std::invalid_argument("the period must be longer than nothing");
    }
}

void AmbientMotion::OnEnable()
{
    _restPosition = Transform().Position();
    _restScale = Transform().Scale();
    _restRotation = Transform().Rotation();
    _start = Time::SinceStart();
}

void AmbientMotion::OnDisable()
{
    Pose(0, 0);
}

void AmbientMotion::Update()
{
    const Seconds age = Time::SinceStart() - _start;
    Pose(age.count(), static_cast<float>(std::sin((age / _period + _phase) * 2 * std::numbers::pi)));
}

void AmbientMotion::Pose(double seconds, float wave)
{
    constexpr double FullTurn = 360;
    RectTransform& transform = Transform();
    if (_bob != Vec2(0.0F) || _drift != 0) {
        transform.SetPosition(_restPosition + _bob * wave + Vec2(Drifted(seconds), 0));
    }
    if (_sway != 0 || _spin != 0) {
        transform.SetRotation(_restRotation + _sway * wave + static_cast<float>(std::fmod(_spin * seconds, FullTurn)));
    }
    if (_pulse != 0) {
        transform.SetScale(_restScale * (1 + _pulse * wave));
    }
}

float AmbientMotion::Drifted(double seconds) const
{
    // At zero seconds the wrap below must not run, or disabling would shift an object that rests
    // outside the lap.
    if (_drift == 0 || seconds == 0 || !Object().Parent()) {
        return 0;
    }
    const RectTransform& transform = Transform();
    const float parentWidth = Object().Parent()->Transform().Size().x;
    const float width = transform.Size().x * _restScale.x; // Negative when mirrored.
    const float pivot = transform.Pivot().x;
    const float restRightEdge = parentWidth * std::lerp(transform.AnchorMin().x, transform.AnchorMax().x, pivot) +
                                _restPosition.x + std::max(-pivot * width, (1 - pivot) * width);
    // At least 1, because it is divided by.
    const double lap = std::max(parentWidth + std::abs(width), 1.0F);
    const double rightEdge = restRightEdge + _drift * seconds;
    // Parent 100 wide, object 20: the lap is 120. A right edge resting at 50 and drifting 10 a
    // second reaches 130 after 8 seconds, wraps to 10, and the offset is -40.
    return static_cast<float>(rightEdge - lap * std::floor(rightEdge / lap)) - restRightEdge;
}

} // namespace Engine

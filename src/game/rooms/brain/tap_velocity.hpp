#pragma once

#include <algorithm>
#include <cmath>

namespace Quorbel::Rerudar {

/// How busily the player has been tapping. Taps raise it and time wears it down, so it builds up only while the taps
/// come faster than it wears.
class TapVelocity final {
public:
    static constexpr float Highest = 35.0F;

    void Raise(float amount) { _value += amount; }

    /// Also brings it back within its bounds, which taps alone may leave.
    void Wear(float amount) { _value = std::clamp(_value - amount, 0.0F, Highest); }

    /// A half goes to the even neighbour.
    float Rounded() const { return std::nearbyint(_value); }

private:
    float _value = 0.0F;
};

} // namespace Quorbel::Rerudar

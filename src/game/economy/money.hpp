#pragma once

namespace Quorbel::Rerudar {

/// An amount written as a mantissa and a power. Kept for the day the economy counts beyond a float; nothing uses it
/// yet.
struct Money {
    float Value = 0.0F;
    int Power = 0;

    Money() = default;
    Money(float value, int power) : Value(value), Power(power) {}
};

} // namespace Quorbel::Rerudar

#pragma once

#include <cstdint>
#include <string>

namespace Quorbel::Util {

/// The exponent runs from 0 to 19.
constexpr std::uint64_t PowerOfTen(int exponent)
{
    return exponent == 0 ? 1 : 10 * PowerOfTen(exponent - 1);
}

/// The number with exactly so many decimals, rounded as a person would round what the float seems to be: it is taken to
/// seven significant digits, and a half goes away from zero.
std::string DecimalText(float number, int decimals);

} // namespace Quorbel::Util

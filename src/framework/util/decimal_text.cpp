/*
 * Rounds in decimal digits held as text and integers, so binary float error does not decide a
 * half.
 */
#include "framework/util/decimal_text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Quorbel::Util {
namespace {

constexpr int SignificantDigits = 7;

/// The digits of magnitude * 10^decimals, rounded to a whole number.
std::string ScaledDigits(float magnitude, int decimals)
{
    // 1.005 with two decimals gives "1.005000e+00", digits 1005000 and shift -4; (1005000 + 5000)
    // / 10000 is 101, hence "1.01".
    std::string digits = fmt::format("{:.{}e}", magnitude, SignificantDigits - 1);
    const int exponent = std::stoi(digits.substr(digits.find('e') + 1));
    digits.erase(digits.find('e')).erase(digits.find('.'), 1);

    const int shift = exponent - (SignificantDigits - 1) + decimals;
    if (shift >= 0) {
        return digits.append(static_cast<std::size_t>(shift), '0');
    }
    // The cap keeps the power in range; at 10^8 any seven digits already round to 0.
    const std::uint64_t unit = PowerOfTen(std::min(-shift, SignificantDigits + 1));
    return std::to_string((std::stoull(digits) + unit / 2) / unit);
}

} // namespace

std::string DecimalText(float number, int decimals)
{
    if (!std::isfinite(number)) {
        return fmt::format("{}", number);
    }
    const std::string digits = ScaledDigits(std::abs(number), decimals);
    // Zeros in front leave a digit before the point: "5" becomes "005", then "0.05".
    std::string text = fmt::format("{:0>{}}", digits, decimals + 1);
    if (decimals > 0) {
        text.insert(text.end() - decimals, '.');
    }
    // -0.001 with two decimals rounds to "0" and loses its sign.
    return number < 0.0F && digits != "0" ? "-" + text : text;
}

} // namespace Quorbel::Util

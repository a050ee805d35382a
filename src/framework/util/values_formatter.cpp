/*
 * Turns amounts and shares into short display text, cutting fractions off whole numbers.
 */
#include "framework/util/values_formatter.hpp"

#include "framework/util/decimal_text.hpp"

#include <fmt/core.h>

#include <cmath>

namespace Brindlework::ValuesFormatter {
namespace {

std::string WholePartText(float value)
{
    // Values such as -0.5 are caught first, since truncating them gives negative zero, which would
    // print as "-0".
    return std::abs(value) < 1.0F ? "0" : fmt::format("{:.0f}", std::trunc(value));
}

} // namespace

std::string AsMoneyText(float value)
{
    constexpr float Thousand = 1000.0F;
    return value > Thousand ? Quorbel::Util::DecimalText(value / Thousand, 2) + "K" : WholePartText(value);
}

std::string AsPercentText(float value)
{
    return WholePartText(value * 100.0F) + "%";
}

} // namespace Brindlework::ValuesFormatter

#pragma once

#include <string>

namespace Brindlework::ValuesFormatter {

/// The whole part up to 1000, and thousands above it: "1000", "1.50K", "2500.00K".
std::string AsMoneyText(float value);

/// A share as whole percent, cut rather than rounded: 0.255 is "25%".
std::string AsPercentText(float value);

} // namespace Brindlework::ValuesFormatter

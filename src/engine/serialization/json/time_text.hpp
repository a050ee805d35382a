#pragma once

#include "engine/core/time/date_time.hpp"

#include <string>
#include <string_view>

// How saves spell moments and spans. A text that does not follow the pattern is an `Error`.
namespace Engine::Json {

/// 2030-01-07T10:00:00.25+02:00. The fraction has no trailing zeros; UTC ends in Z, an unspecified time in nothing.
std::string FormatDateTime(const DateTime& value);

/// A text with an offset gives the same moment in the device's zone.
DateTime ParseDateTime(std::string_view text);

/// [-][d.]hh:mm:ss[.fffffff]
std::string FormatTimeSpan(TimeSpan value);
TimeSpan ParseTimeSpan(std::string_view text);

} // namespace Engine::Json

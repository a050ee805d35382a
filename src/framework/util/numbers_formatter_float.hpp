#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// `NumbersFormater` for callers whose texts may hold a fraction.
namespace Quorbel::Rerudar::NumbersFormatterFloat {

/// A text that is not a number is a `std::invalid_argument`.
std::string FormatNumber(std::string_view numberFloat);
std::string FormatNumber(float number);
std::string FormatNumber(std::uint64_t number);

} // namespace Quorbel::Rerudar::NumbersFormatterFloat

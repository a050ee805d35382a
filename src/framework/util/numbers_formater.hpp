#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// Amounts of money as short text. Large ones are cut, never rounded up, to three digits and a letter for their power
/// of a thousand. No amount is an error: one beyond 64 bits shows as the largest. The point is "." in every language.
namespace Quorbel::Util::NumbersFormater {

/// "5.25" below 10, "42.3" below 100, and from there the short form.
std::string FormatNumber(float number);

/// The short form: "123", "1 K", "1.23 K".
std::string FormatNumber(std::uint64_t number);

/// The short form of a text of digits. Any other text is a `std::invalid_argument`.
std::string FormatNumber(std::string_view number);

/// The short form of the whole part; "0" for a negative amount.
std::string FormatNumberNoFractions(float number);

std::string Format(float value, std::string_view prefix, std::string_view postfix);
std::string CoinsToCharsFormatter(float value);

/// An income: "+1.23 K/s".
std::string CPSToCharsFormatter(float value);

// The two writers allocate nothing and return the length of their text. When that fits they fill the whole buffer, with
// spaces to the left of the text; otherwise they leave the buffer as it is.

/// "999", "1.00K", "12.3K", "123K".
std::size_t FormatNumberNoAlloc(std::uint64_t num, std::span<char> outArray, std::string_view prefix = {},
                                std::string_view postfix = {});

/// At most so many decimals, a half going to the even digit, without trailing zeros: "5", "0.57", "-3.25". Decimals
/// beyond the seventh digit are dropped.
std::size_t FormatNumberNoAlloc(float num, std::span<char> outArray, std::string_view prefix, std::string_view postfix,
                                std::uint8_t fractionalDigits);

} // namespace Quorbel::Util::NumbersFormater

namespace Quorbel::Util {

/// A whole number with its thousands grouped as a language writes them, rounded half away from zero: "12,345" in
/// English, "12 345" (a narrow no-break space) in Russian, Kazakh and Ukrainian, "12.345" in Spanish. Any other
/// language groups as English does.
std::string FormatGroupedNumber(double number, std::string_view language);

} // namespace Quorbel::Util

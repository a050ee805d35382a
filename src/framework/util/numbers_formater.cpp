/*
 * Writes amounts as text by way of a whole number of units and a count of decimals. Whole amounts
 * are cut to three digits with a suffix and then laid out from right to left; the string forms
 * drop trailing zeros and set a space before the suffix, while the whole-number buffer writer
 * keeps the zeros and joins the suffix on. The float buffer writer rounds to decimals instead and
 * uses no suffix. Grouping by language stands apart and shares none of these steps.
 */
#include "framework/util/numbers_formater.hpp"

#include "framework/util/decimal_text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Quorbel::Util::NumbersFormater {
namespace {

constexpr char NoSuffix = ' ';
constexpr std::array SI_SUFFIXES{NoSuffix, 'K', 'M', 'G', 'T', 'P', 'E', 'Z', 'Y'};
constexpr int FLOAT_ROUNDING_MAX_FRACTIONAL_DIGITS = 15;

/// The number `units` / 10^`decimals`.
struct Decimal {
    std::uint64_t units = 0;
    int decimals = 0;

    Decimal WithoutTrailingZeros() const
    {
        // Only zeros behind the point may go: 120 with 2 decimals becomes 12 with 1, but 100 with
        // none stays.
        return decimals > 0 && units % 10 == 0 ? Decimal{units / 10, decimals - 1}.WithoutTrailingZeros() : *this;
    }
};

/// A number's text, built from right to left on the stack.
class Digits final {
public:
    explicit Digits(Decimal number, char suffix = NoSuffix)
    {
        if (suffix != NoSuffix) {
            Prepend(suffix);
        }
        // Runs on through all the decimals after the units are used up, which supplies the zeros
        // in front: 5 with 2 decimals gives "0.05". Zero units still write one "0".
        for (int place = 0; place <= number.decimals || number.units > 0; ++place, number.units /= 10) {
            if (place == number.decimals && place > 0) {
                Prepend('.');
            }
            Prepend(static_cast<char>('0' + number.units % 10));
        }
    }

    void Prepend(char character) { _buffer[--_start] = character; }
    std::string_view View() const { return {_buffer.begin() + _start, _buffer.end()}; }

private:
    // `Prepend` checks no bound. The 20 digits of the largest 64-bit number, a point, a suffix and
    // a sign take 23 characters.
    std::array<char, 24> _buffer{};
    std::size_t _start = _buffer.size();
};

struct ShortForm {
    Decimal scaled;
    char suffix = NoSuffix;
};

std::uint64_t WholeAmount(double number)
{
    // A double of 2^64 or more has no defined cast to 64 bits. Not-a-number fails both comparisons
    // and gives 0, as negative amounts do.
    if (number >= 0x1p64) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    return number >= 1.0 ? static_cast<std::uint64_t>(number) : 0;
}

int getDigitsNumber(std::uint64_t number)
{
    return number < 10 ? 1 : 1 + getDigitsNumber(number / 10);
}

ShortForm Shorten(std::uint64_t number)
{
    // 12345 has 5 digits, so thousands = 1 and dropped = 2: 123 units with 3 - 2 = 1 decimal and
    // 'K', or 12.3K. At most 20 digits give thousands = 6, which stays inside the suffix table.
    const int digits = getDigitsNumber(number);
    const int thousands = (digits - 1) / 3;
    const int dropped = std::max(digits - 3, 0);
    return {{number / PowerOfTen(dropped), 3 * thousands - dropped}, SI_SUFFIXES[static_cast<std::size_t>(thousands)]};
}

Decimal RoundToDecimals(double magnitude, int mostDecimals)
{
    constexpr double AlreadyWhole = 1e16;
    constexpr double LargestToScale = 1e6;
    // Scaling can land a hair below the whole number that is meant: 0.57 * 10 * 10 is 56.99999999999999.
    constexpr double Hair = 1e-6;

    // Doubles this large have no fraction left to round.
    if (magnitude < AlreadyWhole) {
        const auto scale = static_cast<double>(PowerOfTen(mostDecimals));
        magnitude = std::nearbyint(magnitude * scale) / scale;
    }
    int decimals = 0;
    // Stops once past a million, which bounds the digits: 12345.678 with 3 decimals goes to
    // 1234567.8 after two steps and shows as 12345.67.
    for (; decimals < mostDecimals && magnitude <= LargestToScale; ++decimals) {
        magnitude *= 10.0;
    }
    return Decimal{WholeAmount(magnitude + Hair), decimals}.WithoutTrailingZeros();
}

std::size_t WriteRightAligned(std::span<char> out, std::string_view prefix, const Digits& digits,
                              std::string_view postfix)
{
    const std::size_t length = prefix.size() + digits.View().size() + postfix.size();
    // Tested before the subtraction, which is unsigned and would wrap for a text longer than the
    // buffer.
    if (length <= out.size()) {
        auto next = std::fill_n(out.begin(), out.size() - length, ' ');
        for (const std::string_view part : {prefix, digits.View(), postfix}) {
            next = std::copy(part.begin(), part.end(), next);
        }
    }
    return length;
}

} // namespace

std::string FormatNumber(float number)
{
    // Negative amounts pass this test as well and get two decimals, while not-a-number fails it
    // and ends as "0".
    if (number < 100.0F) {
        return DecimalText(number, number < 10.0F ? 2 : 1);
    }
    return FormatNumberNoFractions(number);
}

std::string FormatNumber(std::uint64_t number)
{
    const auto [scaled, suffix] = Shorten(number);
    // The suffix is left out here because the space has to come before it: 1000 becomes 100 with 2
    // decimals, then "1", then "1 K".
    const Digits digits(scaled.WithoutTrailingZeros());
    return suffix == NoSuffix ? std::string(digits.View()) : fmt::format("{} {}", digits.View(), suffix);
}

std::string FormatNumber(std::string_view number)
{
    std::uint64_t parsed = 0;
    const auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    // Parsing stops at the first character that does not fit, so the end is compared too: "12a"
    // fails. Digits beyond 64 bits also throw.
    if (error != std::errc() || rest != number.data() + number.size()) {
        throw std::invalid_argument("Invalid number format.");
    }
    return FormatNumber(parsed);
}

std::string FormatNumberNoFractions(float number)
{
    return FormatNumber(WholeAmount(number));
}

std::string Format(float value, std::string_view prefix, std::string_view postfix)
{
    return fmt::format("{}{}{}", prefix, FormatNumber(value), postfix);
}

std::string CoinsToCharsFormatter(float value)
{
    return FormatNumber(value);
}

std::string CPSToCharsFormatter(float value)
{
    return Format(value, "+", "/s");
}

std::size_t FormatNumberNoAlloc(std::uint64_t num, std::span<char> outArray, std::string_view prefix,
                                std::string_view postfix)
{
    const auto [scaled, suffix] = Shorten(num);
    return WriteRightAligned(outArray, prefix, Digits(scaled, suffix), postfix);
}

std::size_t FormatNumberNoAlloc(float num, std::span<char> outArray, std::string_view prefix, std::string_view postfix,
                                std::uint8_t fractionalDigits)
{
    const Decimal rounded =
        RoundToDecimals(std::abs(num), std::min<int>(fractionalDigits, FLOAT_ROUNDING_MAX_FRACTIONAL_DIGITS));
    Digits digits(rounded);
    // The sign waits for the rounded value, so -0.001 with 2 decimals shows "0", not "-0".
    if (num < 0.0F && rounded.units > 0) {
        digits.Prepend('-');
    }
    return WriteRightAligned(outArray, prefix, digits, postfix);
}

} // namespace Quorbel::Util::NumbersFormater

namespace Quorbel::Util {

std::string FormatGroupedNumber(double number, std::string_view language)
{
    std::string_view separator = ",";
    if (language == "ru" || language == "kk" || language == "uk") {
        separator = "\u202F";
    } else if (language == "es") {
        separator = ".";
    }
    // Not a number shows as nothing earned, rather than a cast with no meaning.
    const double rounded = std::isnan(number) ? 0 : std::round(number);
    // Beyond 64 bits the largest is shown, as the short form does.
    const double magnitude = std::min(std::abs(rounded), 18446744073709549568.0);
    // The limit above is the largest double below 2^64, which keeps this cast in range.
    const std::string digits = std::to_string(static_cast<std::uint64_t>(magnitude));
    std::string text = rounded < 0 && magnitude > 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes where the digits left are a multiple of three: in 12345 before the 3.
        // Skipping the first place keeps 123 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += separator;
        }
        text += digits[i];
    }
    return text;
}

} // namespace Quorbel::Util

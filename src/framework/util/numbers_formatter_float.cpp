/*
 * Offers the money formatters for text holding a float, and passes floats and whole numbers
 * straight on to them.
 */
#include "framework/util/numbers_formatter_float.hpp"

#include "framework/util/numbers_formater.hpp"

#include <charconv>
#include <stdexcept>

namespace Quorbel::Rerudar::NumbersFormatterFloat {

std::string FormatNumber(std::string_view numberFloat)
{
    float parsed = 0.0F;
    const auto [rest, error] = std::from_chars(numberFloat.data(), numberFloat.data() + numberFloat.size(), parsed);
    // The whole text must be used: "1.5" and "1e3" pass, "1.5x" throws, and so does a value beyond
    // a float's range.
    if (error != std::errc() || rest != numberFloat.data() + numberFloat.size()) {
        throw std::invalid_argument("Invalid number format.");
    }
    return FormatNumber(parsed);
}

std::string FormatNumber(float number)
{
    return Util::NumbersFormater::CoinsToCharsFormatter(number);
}

std::string FormatNumber(std::uint64_t number)
{
    return Util::NumbersFormater::FormatNumber(number);
}

} // namespace Quorbel::Rerudar::NumbersFormatterFloat

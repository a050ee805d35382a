/*
 * Checks the text made from amounts, money, percentages and remaining time. Most tests walk a
 * table of inputs with their expected strings, so a new case is one more row. The writers that
 * fill a caller's buffer are run through Written, which calls them twice: once with no buffer for
 * the length, once with a buffer of that length. The tables also show where the formatters differ,
 * in rounding, in the blank before the unit letter and in trailing zeros.
 */
#include "framework/util/countdown_text.hpp"
#include "framework/util/numbers_formater.hpp"
#include "framework/util/numbers_formatter_float.hpp"
#include "framework/util/values_formatter.hpp"
#include "support/engine_test.hpp"

#include <limits>

namespace Testing {
namespace {

using namespace Quorbel::Util::NumbersFormater;
namespace NumbersFormatterFloat = Quorbel::Rerudar::NumbersFormatterFloat;

constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Measures first and then writes into a buffer of just that length, as the screens do.
template <class Number, class... Options>
std::string Written(Number number, Options... options)
{
    // An empty buffer makes the call return the needed length only. The '?' filling makes a
    // position that the second call skips show up in the compared text.
    std::string buffer(FormatNumberNoAlloc(number, {}, "", "", options...), '?');
    EXPECT_EQ(FormatNumberNoAlloc(number, buffer, "", "", options...), buffer.size());
    return buffer;
}

TEST(NumberFormatting, AmountsShowDecimalsWhileSmallAndThreeDigitsWhenLarge)
{
    // Below 100 the decimals are chosen before rounding, so 9.999 becomes 10.00 and not 10.0. From
    // 100 on digits are cut: 123.7 gives 123 and 999'999 gives 999 K. Anything beyond the largest
    // unsigned 64-bit number, infinity included, stops at 18.4 E.
    const std::tuple<float, std::string, std::string> cases[] = {
        {0, "0.00", "0"},
        {1e-30F, "0.00", "0"},
        {0.005F, "0.01", "0"},
        {0.7F, "0.70", "0"},
        {1.005F, "1.01", "1"},
        {5.25F, "5.25", "5"},
        {9.999F, "10.00", "9"},
        {10, "10.0", "10"},
        {42.25F, "42.3", "42"},
        {99.99F, "100.0", "99"},
        {100, "100", "100"},
        {123.7F, "123", "123"},
        {1000, "1 K", "1 K"},
        {1234, "1.23 K", "1.23 K"},
        {1500, "1.5 K", "1.5 K"},
        {12345, "12.3 K", "12.3 K"},
        {100'000, "100 K", "100 K"},
        {999'999, "999 K", "999 K"},
        {1.5e6F, "1.5 M", "1.5 M"},
        {2e19F, "18.4 E", "18.4 E"},
        {Infinity, "18.4 E", "18.4 E"},
        {-5, "-5.00", "0"},
        {-0.001F, "0.00", "0"},
        {-2e7F, "-20000000.00", "0"},
        {std::numeric_limits<float>::quiet_NaN(), "0", "0"},
    };
    for (const auto& [amount, text, wholeText] : cases) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(FormatNumber(amount), text);
        EXPECT_EQ(FormatNumberNoFractions(amount), wholeText);
        EXPECT_EQ(CPSToCharsFormatter(amount), "+" + text + "/s");
    }
}

TEST(NumberFormatting, TextsMustBeNumbers)
{
    EXPECT_EQ(FormatNumber("1234"), "1.23 K");
    EXPECT_EQ(NumbersFormatterFloat::FormatNumber("1.5"), "1.50");
    // The last text is one more than the largest unsigned 64-bit number, so it must fail rather
    // than wrap to 0.
    for (const char* text : {"-1", "1.5", "abc", "", "18446744073709551616"}) {
        EXPECT_EQ(ErrorOf([&] { FormatNumber(text); }), "Invalid number format.") << text;
    }
    EXPECT_EQ(ErrorOf([] { NumbersFormatterFloat::FormatNumber("1.5x"); }), "Invalid number format.");
}

TEST(NumberFormatting, TheWholeNumberWriterKeepsThreeDigits)
{
    // Trailing zeros stay here and no blank precedes the letter: 1000 is 1.00K, where FormatNumber
    // gives 1 K.
    const std::pair<std::uint64_t, std::string> cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1.00K"},
        {1050, "1.05K"},
        {12'345, "12.3K"},
        {123'456, "123K"},
        {1'000'000, "1.00M"},
        {std::numeric_limits<std::uint64_t>::max(), "18.4E"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(Written(number), text);
    }
}

TEST(NumberFormatting, TheFixedPointWriterRoundsToEvenAndLosesNoDigit)
{
    // 42.25 is exact in binary, so it is a true tie and goes to the even 42.2. The float 0.57 lies
    // just below its decimal value, so cutting instead of rounding would give 0.56. Trailing zeros
    // are dropped, and a negative number that rounds to nothing loses its sign.
    const std::tuple<float, std::uint8_t, std::string> cases[] = {
        {0, 2, "0"},
        {5, 2, "5"},
        {50, 2, "50"},
        {5.5F, 2, "5.5"},
        {0.05F, 2, "0.05"},
        {-3.25F, 2, "-3.25"},
        {0.001F, 2, "0"},
        {-0.001F, 2, "0"},
        {9.999F, 2, "10"},
        {42.25F, 1, "42.2"},
        {0.57F, 2, "0.57"},
        {2.01F, 2, "2.01"},
        {999'999.9F, 1, "999999.9"},
        {1'000'001.5F, 1, "1000001"},
        {1e-15F, 200, "0.000000000000001"},
        {-Infinity, 2, "-18446744073709551615"},
    };
    for (const auto& [number, decimals, text] : cases) {
        EXPECT_EQ(Written(number, decimals), text);
    }
}

TEST(NumberFormatting, AWriterAlignsRightAndLeavesAShortBufferAlone)
{
    // The text has 8 characters: 12 places leave four blanks in front, 7 leave the buffer
    // untouched. The needed length comes back in both cases, so a caller can tell that nothing was
    // written.
    for (const auto& [size, text] : {std::pair(12U, "    +1.23K/s"), std::pair(7U, "???????")}) {
        std::string buffer(size, '?');
        EXPECT_EQ(FormatNumberNoAlloc(std::uint64_t{1234}, buffer, "+", "/s"), 8U);
        EXPECT_EQ(buffer, text);
    }
}

TEST(NumberFormatting, SimpleMoneyAndPercentTexts)
{
    using namespace Brindlework::ValuesFormatter;
    // Up to 1000 the amount is cut towards zero, above it is given in thousands. There is no
    // larger unit, hence 2500.00K.
    const std::pair<float, std::string> cases[] = {{1000, "1000"},     {-5.7F, "-5"},   {-0.5F, "0"},
                                                   {1000.5F, "1.00K"}, {1500, "1.50K"}, {2.5e6F, "2500.00K"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(AsMoneyText(amount), text);
    }
    EXPECT_EQ(AsPercentText(0.255F), "25%");
    EXPECT_EQ(AsPercentText(1), "100%");
}

TEST(CountdownText, ShowsTotalHoursAndStopsAtZero)
{
    // Hours run on past a day, and a started second is cut: 59.999 seconds show as 59.
    const std::pair<TimeSpan, std::string> cases[] = {
        {25h, "25:00:00"}, {100h + 2min + 3s, "100:02:03"}, {59s + 999ms, "00:00:59"}, {-5s, "00:00:00"}};
    for (const auto& [left, text] : cases) {
        EXPECT_EQ(Quorbel::Util::CountdownText(left), text);
    }
}

} // namespace
} // namespace Testing

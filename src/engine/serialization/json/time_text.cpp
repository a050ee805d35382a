/*
 * Turns moments and spans of time into text and back. Parsing runs one Scanner over the text: each
 * step consumes what it accepts, and the first mismatch throws an Error that quotes the whole
 * text. Both parsers finish with ExpectEnd, so trailing characters are refused too. Both
 * formatters share FormatTimeOfDay and differ in whether the fraction keeps its trailing zeros.
 */
#include "engine/serialization/json/time_text.hpp"

#include "engine/core/time/time.hpp"
#include "engine/serialization/json/value.hpp"

#include <fmt/core.h>

namespace Engine::Json {
namespace {

using namespace std::chrono;

/// Reads a text from left to right and fails at the first thing out of place.
class Scanner final {
public:
    // Only views are kept, so the text must outlive the scanner. _text stays whole for the error
    // message while _rest shrinks.
    Scanner(std::string_view text, std::string_view what) : _text(text), _rest(text), _what(what) {}

    bool Take(char wanted)
    {
        const bool found = _rest.starts_with(wanted);
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    void Expect(char wanted) { Require(Take(wanted)); }
    void ExpectEnd() const { Require(_rest.empty()); }

    int Number(int most)
    {
        Require(AtDigit());
        int number = 0;
        while (AtDigit()) {
            number = number * 10 + TakeDigit();
            // Checked after each digit, so that a long run of digits fails before the number can
            // grow far beyond the limit. With a limit of 23, "240" already fails at the 4.
            Require(number <= most);
        }
        return number;
    }

    /// hh:mm
    minutes HoursAndMinutes()
    {
        const hours whole(Number(23));
        Expect(':');
        return whole + minutes(Number(59));
    }

    /// hh:mm:ss[.f...]
    TimeSpan TimeOfDay()
    {
        TimeSpan time = HoursAndMinutes();
        Expect(':');
        time += seconds(Number(59));
        if (Take('.')) {
            Require(AtDigit());
            // The first digit counts tenths of a second and each later one a tenth of the place
            // before: ".25" adds 2 x 100 ms and 5 x 10 ms. Once the place has shrunk to zero,
            // further digits are consumed but add nothing.
            for (TimeSpan place = milliseconds(100); AtDigit(); place /= 10) {
                time += place * TakeDigit();
            }
        }
        return time;
    }

    void Require(bool holds) const
    {
        if (!holds) {
            throw Error(fmt::format("'{}' is not a {}", _text, _what));
        }
    }

private:
    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    int TakeDigit()
    {
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _text;
    std::string_view _rest;
    std::string_view _what;
};

enum class Fraction { Trimmed, Full };

std::string FormatTimeOfDay(TimeSpan sinceMidnight, Fraction fraction)
{
    const hh_mm_ss time(sinceMidnight);
    std::string text =
        fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
    // A zero fraction is left out in both modes. A quarter of a second gives ".2500000" in full
    // and ".25" trimmed. As some digit is not zero here, trimming cannot reach the dot.
    if (time.subseconds() != TimeSpan::zero()) {
        text += fmt::format(".{:07}", time.subseconds().count());
        if (fraction == Fraction::Trimmed) {
            text.erase(text.find_last_not_of('0') + 1);
        }
    }
    return text;
}

std::string FormatZone(const DateTime& value)
{
    if (value.GetKind() != DateTime::Kind::Local) {
        return value.GetKind() == DateTime::Kind::Utc ? "Z" : "";
    }
    // hh_mm_ss keeps the sign apart from its fields, so an offset of minus five and a half hours
    // becomes "-05:30".
    const hh_mm_ss offset(value.Offset());
    return fmt::format("{}{:02}:{:02}", offset.is_negative() ? '-' : '+', offset.hours().count(),
                       offset.minutes().count());
}

} // namespace

std::string FormatDateTime(const DateTime& value)
{
    const year_month_day date(value.Day());
    return fmt::format("{:04}-{:02}-{:02}T{}{}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()),
                       FormatTimeOfDay(value.Reading() - value.Day(), Fraction::Trimmed), FormatZone(value));
}

DateTime ParseDateTime(std::string_view text)
{
    Scanner scanner(text, "date and time");
    const year inYear(scanner.Number(9999));
    scanner.Expect('-');
    const year_month inMonth = inYear / scanner.Number(12);
    scanner.Expect('-');
    const year_month_day date = inMonth / scanner.Number(31);
    // The limits 12 and 31 still let through a month 00, a day 00 or 31 February; this check
    // refuses them before the date is converted to days.
    scanner.Require(date.ok());
    scanner.Expect('T');
    const ClockReading reading = local_days(date) + scanner.TimeOfDay();

    // The reading is first taken as if it were UTC, and then the offset is undone. 10:00+02:00 is
    // the moment 08:00 UTC, which is why a plus subtracts and a minus adds.
    const Instant asIfUtc(reading.time_since_epoch());
    DateTime value = DateTime::Unspecified(reading);
    if (scanner.Take('Z')) {
        value = DateTime::Utc(asIfUtc);
    } else if (scanner.Take('+')) {
        value = Time::ToLocal(asIfUtc - scanner.HoursAndMinutes());
    } else if (scanner.Take('-')) {
        value = Time::ToLocal(asIfUtc + scanner.HoursAndMinutes());
    }
    scanner.ExpectEnd();
    return value;
}

std::string FormatTimeSpan(TimeSpan value)
{
    // The cast rounds towards zero, so the days and the remainder share a sign: minus 36 hours
    // splits into -1 day and -12 hours, written "-1.12:00:00".
    const days wholeDays = duration_cast<days>(value);
    return fmt::format("{}{}{}", value < TimeSpan::zero() ? "-" : "",
                       wholeDays == days::zero() ? "" : fmt::format("{}.", abs(wholeDays).count()),
                       FormatTimeOfDay(abs(value - wholeDays), Fraction::Full));
}

TimeSpan ParseTimeSpan(std::string_view text)
{
    constexpr days Longest = duration_cast<days>(TimeSpan::max());

    Scanner scanner(text, "span of time");
    const bool negative = scanner.Take('-');
    TimeSpan span{0};
    // A dot before the first colon ends the days, as in "1.02:03:04"; one after it starts the
    // fraction, as in "02:03:04.5". Without a dot, find returns npos, which is never the smaller,
    // so no days are read.
    if (text.find('.') < text.find(':')) {
        span = days(scanner.Number(static_cast<int>(Longest.count())));
        scanner.Expect('.');
    }
    const TimeSpan time = scanner.TimeOfDay();
    // Compared by subtraction, because span + time could overflow before the sum was checked.
    scanner.Require(time <= TimeSpan::max() - span);
    scanner.ExpectEnd();
    return negative ? -(span + time) : span + time;
}

} // namespace Engine::Json

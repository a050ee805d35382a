/*
 * Takes a script's line apart from the front, one typed piece at a time. `_rest` has no blanks at
 * either end: the constructor trims the tail and `Advance` the head, so an empty `_rest` means
 * that no word is left. It is a view of the caller's text, which has to outlive the `Arguments`.
 */
#include "playtest/script/arguments.hpp"

#include "playtest/driver.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Playtest {
namespace {

constexpr std::string_view Blanks = " \t\r";
constexpr int LargestSide = 8192;

template <class T>
std::optional<T> Parse(std::string_view word)
{
    T value{};
    const char* end = word.data() + word.size();
    // The value must take up the whole word, so `12x` fails, as does a number out of range for
    // `T`.
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

[[noreturn]] void Reject(std::string_view word, std::string_view wanted)
{
    throw UsageError(fmt::format("expected {}, not '{}'", wanted, word));
}

} // namespace

// In a line of nothing but blanks the search gives `npos`, and adding 1 wraps to 0, which leaves
// an empty view.
Arguments::Arguments(std::string_view line) : _rest(line.substr(0, line.find_last_not_of(Blanks) + 1))
{
    Advance(0);
}

void Arguments::RequireEnd() const
{
    if (!IsEmpty()) {
        Reject(_rest, "the end of the line");
    }
}

bool Arguments::Skip(std::string_view words)
{
    // The words must end at a blank or at the end of the line, so `tap` is not taken from `taps
    // 3`. The index is in range, as a line that starts with the words without equaling them is
    // longer.
    const bool isNext = _rest == words || (_rest.starts_with(words) && Blanks.find(_rest[words.size()]) != Blanks.npos);
    if (isNext) {
        Advance(words.size());
    }
    return isNext;
}

std::string Arguments::Word()
{
    if (IsEmpty()) {
        throw UsageError("the line ends too soon");
    }
    std::string word(_rest.substr(0, _rest.find_first_of(Blanks)));
    Advance(word.size());
    return word;
}

std::string Arguments::OneOf(std::initializer_list<std::string_view> choices)
{
    std::string word = Word();
    if (std::ranges::find(choices, word) == choices.end()) {
        Reject(word, fmt::format("{}", fmt::join(choices, " or ")));
    }
    return word;
}

double Arguments::Number()
{
    const std::string word = Word();
    const auto number = Parse<double>(word);
    // `from_chars` also reads `inf` and `nan`, which are refused here.
    if (!number || !std::isfinite(*number)) {
        Reject(word, "a number");
    }
    return *number;
}

double Arguments::NonNegativeNumber()
{
    const double number = Number();
    if (number < 0) {
        Reject(fmt::to_string(number), "zero or more");
    }
    return number;
}

std::uint64_t Arguments::Count()
{
    const std::string word = Word();
    const auto count = Parse<std::uint64_t>(word);
    if (!count) {
        Reject(word, "a whole number");
    }
    return *count;
}

DisplaySize Arguments::Size()
{
    const std::string word = Word();
    const std::size_t cross = word.find('x');
    // A missing or malformed side becomes 0 and fails the check below, so `540`, `540x` and
    // `0x960` are refused alike.
    const int width = Parse<int>(word.substr(0, cross)).value_or(0);
    const int height = cross == std::string::npos ? 0 : Parse<int>(word.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < 1 || std::max(width, height) > LargestSide) {
        Reject(word, "a size such as 540x960");
    }
    return {width, height};
}

std::string Arguments::Text()
{
    return std::string(std::exchange(_rest, {}));
}

void Arguments::Advance(std::size_t length)
{
    // After the last word the search gives `npos`, and the minimum then drops all that is left.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(Blanks, length), _rest.size()));
}

} // namespace Playtest

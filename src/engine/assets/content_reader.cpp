/*
 * Turns the text of a content node into one plain value, such as a flag, a number, a colour or a
 * span of time. The numeric readers share one parser that returns the text behind the number, so
 * each caller decides what may follow it. Whatever does not fit ends in `Node::Fail`, which does
 * not return to the reader.
 */
#include "engine/assets/content_reader.hpp"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>

namespace Engine::Detail {
namespace {

/// Reads the number that a value begins with and returns the rest.
template <class Number>
std::string_view ReadLeadingNumber(const Node& node, Number& number)
{
    const std::string& text = node.Text();
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` accepts "inf" and "nan" for a double, hence the second test. It skips no
    // leading space and takes no '+', and a whole number beyond 64 bits is an error here.
    if (error != std::errc() || !std::isfinite(static_cast<double>(number))) {
        node.Fail(fmt::format("'{}' is not a number", text));
    }
    return {rest, text.data() + text.size()};
}

template <std::size_t Count>
std::array<float, Count> ReadFloats(const Node& node)
{
    if (!node.IsScalar() && node.Items().size() != Count) {
        node.Fail(fmt::format("expected one number or a list of {}", Count));
    }
    std::array<float, Count> floats{};
    for (std::size_t i = 0; i < Count; ++i) {
        double number = 0.0;
        // A scalar stands for each element: `3` read as two floats gives {3, 3}.
        ReadPlain(node.IsScalar() ? node : node.Items()[i], number);
        floats[i] = static_cast<float>(number);
    }
    return floats;
}

} // namespace

void ReadPlain(const Node& node, bool& value)
{
    if (node.Text() != "true" && node.Text() != "false") {
        node.Fail(fmt::format("'{}' is neither true nor false", node.Text()));
    }
    value = node.Text() == "true";
}

void ReadPlain(const Node& node, std::int64_t& value)
{
    // "12.5" reads as 12 and leaves ".5", so it fails.
    if (!ReadLeadingNumber(node, value).empty()) {
        node.Fail(fmt::format("'{}' is not a whole number", node.Text()));
    }
}

void ReadPlain(const Node& node, double& value)
{
    if (!ReadLeadingNumber(node, value).empty()) {
        node.Fail(fmt::format("'{}' is not a number", node.Text()));
    }
}

void ReadPlain(const Node& node, std::string& value)
{
    value = node.Text();
}

void ReadPlain(const Node& node, Color& value)
{
    // Without quotes, YAML takes the `#` for the start of a comment and the value is null, hence
    // the hint in the message.
    const auto color = node.IsNull() ? std::nullopt : Color::Parse(node.Text());
    if (!color) {
        node.Fail(R"(expected a colour in quotes, "#RRGGBB" or "#RRGGBBAA")");
    }
    value = *color;
}

void ReadPlain(const Node& node, Vec2& value)
{
    const auto [x, y] = ReadFloats<2>(node);
    value = {x, y};
}

void ReadPlain(const Node& node, Insets& value)
{
    const auto [left, top, right, bottom] = ReadFloats<4>(node);
    value = {left, top, right, bottom};
}

void ReadPlain(const Node& node, Seconds& value)
{
    using namespace std::chrono_literals;
    static constexpr std::pair<std::string_view, Seconds> Units[] = {{"", 1s},      {"ms", 1ms}, {"s", 1s},
                                                                     {"min", 1min}, {"h", 1h},   {"d", 24h}};
    double count = 0.0;
    const std::string_view suffix = ReadLeadingNumber(node, count);
    for (const auto& [name, unit] : Units) {
        // The suffix must match whole: "1.5min" is 1.5 times 60 s, so 90 s, while "5 s" leaves "
        // s" and fails.
        if (name == suffix) {
            value = count * unit;
            return;
        }
    }
    node.Fail(fmt::format("'{}' is not a span of time; the units are ms, s, min, h and d", node.Text()));
}

void FailUnknown(const Node& name, std::string_view what, const std::string& known)
{
    // Callers put a space before each known name, so none follows the colon.
    name.Fail(fmt::format("unknown {} '{}'; there is{}", what, name.Text(), known.empty() ? " none" : ":" + known));
}

} // namespace Engine::Detail

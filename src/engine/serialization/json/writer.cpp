/*
 * Appends JSON to one growing text and places the commas with a single flag. Values, keys and
 * opening brackets pass through Literal, which puts a comma first if _needsComma is set, and then
 * sets it. Key, Open and Close adjust the flag, so nesting needs no stack; balancing the brackets
 * is up to the caller.
 */
#include "engine/serialization/json/writer.hpp"

#include "engine/serialization/json/value.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace Engine::Json {

void Writer::Integer(std::int64_t value)
{
    Literal(std::to_string(value));
}

void Writer::Unsigned(std::uint64_t value)
{
    Literal(std::to_string(value));
}

template <class Number>
void Writer::WriteReal(Number value)
{
    if (std::isnan(value)) {
        // JSON has no such numbers; Value::AsFloat and Value::AsDouble accept these strings in
        // their place.
        String("NaN");
    } else if (std::isinf(value)) {
        String(value > 0 ? "Infinity" : "-Infinity");
    } else {
        fmt::memory_buffer shortest;
        fmt::format_to(std::back_inserter(shortest), "{}", value);
        const std::string_view digits(shortest.data(), shortest.size());
        Literal(digits);
        // Keeps whole values recognisable as reals: 3 becomes "3.0", while "0.5" and "1e+20" stay
        // as they are.
        if (digits.find_first_of(".e") == std::string_view::npos) {
            _text += ".0";
        }
    }
}

void Writer::Real(float value)
{
    WriteReal(value);
}

void Writer::Real(double value)
{
    WriteReal(value);
}

void Writer::String(std::string_view value)
{
    // Most texts are keys and names, which need neither escapes nor a check of their encoding.
    const bool isPlain =
        std::ranges::all_of(value, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; });
    if (isPlain) {
        Literal("\"");
        _text.append(value);
        _text += '"';
        return;
    }
    try {
        Literal(nlohmann::json(value).dump());
    } catch (const nlohmann::json::type_error&) {
        throw Error("the text is not valid UTF-8");
    }
}

void Writer::Key(std::string_view name)
{
    String(name);
    _text += ':';
    // Writing the name has set the flag, which would put a comma between the colon and the value.
    _needsComma = false;
}

void Writer::Literal(std::string_view text)
{
    if (std::exchange(_needsComma, true)) {
        _text += ',';
    }
    _text += text;
}

void Writer::Open(std::string_view bracket)
{
    Literal(bracket);
    _needsComma = false;
}

void Writer::Close(char bracket)
{
    // Bypasses Literal, since no comma may precede a closing bracket.
    _text += bracket;
    _needsComma = true;
}

} // namespace Engine::Json

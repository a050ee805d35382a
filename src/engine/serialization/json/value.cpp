/*
 * Parses JSON text into a tree of values and converts them on request. Value::Parse has the SAX
 * parser of nlohmann call a Builder, which appends each value to the innermost open array or
 * object. Numbers are kept as text until an accessor asks for a certain type. The accessors check
 * the kind first and throw an Error on a mismatch.
 */
#include "engine/serialization/json/value.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace Engine::Json {
namespace {

// Succeeds only if the whole text was used. Read as an integer, "1e3" stops at the e and gives
// false.
template <class Number>
bool ParseWhole(const std::string& text, Number& number)
{
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && rest == end;
}

} // namespace

class Value::Builder final : public nlohmann::json::json_sax_t {
public:
    Value root;

    bool null() override { return Add(Kind::Null); }
    bool boolean(bool value) override { return Add(Kind::Bool, value ? "true" : "false"); }
    bool number_integer(std::int64_t value) override { return Add(Kind::Number, std::to_string(value)); }
    bool number_unsigned(std::uint64_t value) override { return Add(Kind::Number, std::to_string(value)); }
    bool number_float(double, const std::string& text) override { return Add(Kind::Number, text); }
    bool string(std::string& value) override { return Add(Kind::String, std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_array(std::size_t) override { return Open(Kind::Array); }
    bool start_object(std::size_t) override { return Open(Kind::Object); }
    bool end_array() override { return Close(); }
    bool end_object() override { return Close(); }

    bool key(std::string& name) override
    {
        _nextName = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        // The library puts an identifier in square brackets before its message; only the part
        // after it is kept.
        const std::string_view message = error.what();
        throw Error(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    Value& Last() { return _open.empty() ? root : _open.back()->_children.back(); }

    bool Add(Kind kind, std::string text = {})
    {
        Value& value = _open.empty() ? root : _open.back()->_children.emplace_back();
        value._kind = kind;
        // Taking the name also clears it, so the elements of a named array do not inherit the
        // array's name.
        value._name = std::exchange(_nextName, {});
        value._text = std::move(text);
        return true;
    }

    bool Open(Kind kind)
    {
        // 64 nested arrays or objects are accepted; opening one more inside them throws.
        if (_open.size() == DeepestNesting) {
            throw Error(fmt::format("nested deeper than {} levels", DeepestNesting));
        }
        Add(kind);
        _open.push_back(&Last());
        return true;
    }

    bool Close()
    {
        _open.pop_back();
        return true;
    }

    // The path from the root to the innermost open container. The pointers stay valid because a
    // list grows only while its own container is innermost: its earlier children are closed by
    // then, so a reallocation moves no value that is still on the path.
    std::vector<Value*> _open;
    std::string _nextName;
};

Value Value::Parse(std::string_view text)
{
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

bool Value::AsBool() const
{
    Require(Kind::Bool);
    return _text == "true";
}

std::int64_t Value::AsInteger() const
{
    Require(Kind::Number);
    if (std::int64_t integer = 0; ParseWhole(_text, integer)) {
        return integer;
    }
    // Forms such as "1e3" and "5.0" get here. They count as whole if they have no fraction and do
    // not exceed 2^53, up to which a double holds every whole number exactly. So "1e3" gives 1000,
    // while "1.5" throws.
    constexpr double LargestExact = 0x1p53;
    const double real = AsDouble();
    if (std::trunc(real) != real || std::abs(real) > LargestExact) {
        throw Error(_text + " is not a whole number");
    }
    return static_cast<std::int64_t>(real);
}

std::uint64_t Value::AsUnsigned() const
{
    Require(Kind::Number);
    if (std::uint64_t integer = 0; ParseWhole(_text, integer)) {
        return integer;
    }
    // Negative numbers and forms such as "1e3" fail the direct parse above and are settled here.
    const std::int64_t integer = AsInteger();
    if (integer < 0) {
        throw Error(_text + " is out of range");
    }
    return static_cast<std::uint64_t>(integer);
}

const std::string& Value::AsString() const
{
    Require(Kind::String);
    return _text;
}

template <class Real>
Real Value::AsReal() const
{
    // std::from_chars understands these three spellings itself, so they only have to be let past
    // the check of the kind.
    if (_kind != Kind::String || (_text != "NaN" && _text != "Infinity" && _text != "-Infinity")) {
        Require(Kind::Number);
    }
    Real real{};
    if (!ParseWhole(_text, real)) {
        throw Error(_text + " is out of range");
    }
    return real;
}

float Value::AsFloat() const
{
    return AsReal<float>();
}

double Value::AsDouble() const
{
    return AsReal<double>();
}

const std::vector<Value>& Value::Items() const
{
    Require(Kind::Array);
    return _children;
}

const std::vector<Value>& Value::Members() const
{
    Require(Kind::Object);
    return _children;
}

void Value::Require(Kind kind) const
{
    // Indexed by the value of Kind, so both must keep the same order.
    static constexpr std::string_view Names[] = {"null", "a bool", "a number", "a string", "an array", "an object"};
    if (_kind != kind) {
        throw Error(fmt::format("expected {}{} but found {}", Names[static_cast<int>(kind)],
                                _name.empty() ? "" : " for '" + _name + "'", Names[static_cast<int>(_kind)]));
    }
}

} // namespace Engine::Json

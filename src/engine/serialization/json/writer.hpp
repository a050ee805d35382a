#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Json {

/// Builds compact JSON text, value by value, and puts the commas in.
class Writer final {
public:
    void Null() { Literal("null"); }
    void Bool(bool value) { Literal(value ? "true" : "false"); }
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);

    /// The shortest text that reads back to the same value, never without a point or an exponent.
    void Real(float value);
    void Real(double value);

    /// Text that is not UTF-8 is an `Error`: it could not be read back.
    void String(std::string_view value);

    void BeginArray() { Open("["); }
    void EndArray() { Close(']'); }
    void BeginObject() { Open("{"); }
    void Key(std::string_view name);
    void EndObject() { Close('}'); }

    std::string Take() && { return std::move(_text); }

private:
    template <class Number>
    void WriteReal(Number value);

    void Literal(std::string_view text);
    void Open(std::string_view bracket);
    void Close(char bracket);

    std::string _text;
    bool _needsComma = false;
};

} // namespace Engine::Json

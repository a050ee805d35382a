#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Json {

/// A text that is not JSON, or not of the shape that was asked for; or a value that JSON cannot hold.
class Error final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A parsed JSON value. Asking it for something that it is not is an `Error`.
class Value final {
public:
    static constexpr std::size_t DeepestNesting = 64;

    static Value Parse(std::string_view text);

    bool IsNull() const { return _kind == Kind::Null; }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    /// Whole numbers up to 2^64 - 1, which `AsInteger` cannot hold above 2^63 - 1.
    std::uint64_t AsUnsigned() const;
    const std::string& AsString() const;

    /// These two also take the strings "NaN", "Infinity" and "-Infinity".
    float AsFloat() const;
    double AsDouble() const;

    const std::vector<Value>& Items() const;

    /// An object's members, in the order of the text.
    const std::vector<Value>& Members() const;

    /// The name under which this value stands in its object.
    const std::string& Name() const { return _name; }

private:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    class Builder;

    void Require(Kind kind) const;

    template <class Real>
    Real AsReal() const;

    Kind _kind = Kind::Null;
    std::string _name;
    std::string _text; // Numbers stay text until their type is known, so that they are rounded only once.
    std::vector<Value> _children;
};

} // namespace Engine::Json

#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Playtest {

struct DisplaySize;

/// The words of a line were not what its command takes.
class UsageError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What is left of a script's line, taken from the front. Whatever is missing or malformed is a `UsageError`.
class Arguments final {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    std::string_view Rest() const { return _rest; }
    void RequireEnd() const;

    /// Takes these words if the line goes on with them.
    bool Skip(std::string_view words);

    std::string Word();
    std::string OneOf(std::initializer_list<std::string_view> choices);
    double Number();
    double NonNegativeNumber();
    std::uint64_t Count();
    /// Written `WxH`.
    DisplaySize Size();

    /// The rest of the line, which may be nothing.
    std::string Text();

private:
    void Advance(std::size_t length);

    std::string_view _rest;
};

} // namespace Playtest

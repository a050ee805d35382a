#pragma once

#include <fmt/core.h>

#include <array>
#include <span>
#include <string>

namespace Engine {

class Node;
struct ContentContext;

/// The name of a translated text, or nothing. As a field it is checked to exist when its file is loaded.
class Term final {
public:
    Term() = default;
    explicit Term(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    explicit operator bool() const { return !_key.empty(); }
    bool operator==(const Term&) const = default;

    /// The text in the current language, with the arguments in place of `{0}`, `{1}` and so on. No term gives no text.
    template <class... Args>
    std::string Translate(const Args&... arguments) const
    {
        return TranslateWith(std::array<std::string, sizeof...(Args)>{fmt::format("{}", arguments)...});
    }

    std::string TranslateWith(std::span<const std::string> arguments) const;

    void ReadFrom(const Node& node, const ContentContext& context);

private:
    std::string _key;
};

} // namespace Engine

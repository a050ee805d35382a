#pragma once

#include <algorithm>
#include <concepts>
#include <string_view>
#include <utility>

namespace Engine {

/// A string literal as a template argument.
template <std::size_t Size>
struct ParameterName {
    constexpr ParameterName(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
    constexpr std::string_view View() const { return {text, Size - 1}; }

    char text[Size]{};
};

/// A parameter that is a setting rather than a service: `Named<"saveFileName", std::string>`. The installer supplies it
/// by `WithParameter`; a direct caller just passes the value.
template <ParameterName Name, class T>
struct Named {
    template <std::convertible_to<T> U>
    Named(U&& given) : value(std::forward<U>(given))
    {}

    T value;
};

} // namespace Engine

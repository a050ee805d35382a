#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// A character of a text, or an inline `<sprite index=N>` tag.
struct TextSymbol {
    char32_t character = 0;
    std::optional<int> spriteIndex;
};

/// Splits UTF-8 text into symbols. A byte that is not UTF-8 gives U+FFFD, and a "<" that opens no tag is a character.
std::vector<TextSymbol> ParseMarkup(std::string_view text);

} // namespace Engine

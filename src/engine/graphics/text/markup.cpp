/*
 * Reads the text from the front, trying a sprite tag at each position and otherwise decoding one
 * UTF-8 character; both helpers shorten the view by what they take.
 */
#include "engine/graphics/text/markup.hpp"

#include <bit>
#include <charconv>

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return Replacement;
    }
    // For E2 82 AC the length is 3 and the lead leaves 2; two steps of six bits make 0x82, then
    // 0x20AC.
    char32_t character = lead & (0xFFU >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) {
            // The unexpected byte stays in the text and is read next, so E2 41 gives U+FFFD and
            // then "A".
            return Replacement;
        }
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::optional<int> TakeSpriteTag(std::string_view& text)
{
    constexpr std::string_view opening = "<sprite index=";
    if (!text.starts_with(opening)) {
        return std::nullopt;
    }
    int index = 0;
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data() + opening.size(), end, index);
    // The view is still untouched here, so a failed tag's "<" is then taken as a character.
    if (error != std::errc{} || next == end || *next != '>') {
        return std::nullopt;
    }
    text = {next + 1, end};
    return index;
}

} // namespace

std::vector<TextSymbol> ParseMarkup(std::string_view text)
{
    std::vector<TextSymbol> symbols;
    symbols.reserve(text.size());
    while (!text.empty()) {
        if (const auto index = TakeSpriteTag(text)) {
            symbols.push_back({.spriteIndex = index});
        } else {
            symbols.push_back({.character = TakeCharacter(text)});
        }
    }
    return symbols;
}

} // namespace Engine

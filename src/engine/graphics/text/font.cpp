/*
 * Asks the face for each advance and kerning pair once and keeps the answer, a missing character
 * included; the key holds the left character in its upper half, so order matters.
 */
#include "engine/graphics/text/font.hpp"

namespace Engine {

std::optional<float> Font::Advance(char32_t character)
{
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) {
        entry->second = _face->Advance(character);
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right)
{
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        entry->second = _face->Kerning(left, right);
    }
    return entry->second;
}

} // namespace Engine

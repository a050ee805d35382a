/*
 * Walks the raw document trees, not the loaded objects, to test addresses, translations and
 * characters. ForEachValue takes lists and maps apart down to their scalars, and the rules give
 * each scalar a Try of its own. One bad text therefore does not hide the next, and a fault gets
 * the place of the value it belongs to.
 */
#include "content_check/inspection.hpp"
#include "content_check/rules.hpp"
#include "engine/graphics/text/font.hpp"
#include "engine/graphics/text/markup.hpp"
#include "engine/graphics/text/text_sprites.hpp"
#include "engine/graphics/text/typesetter.hpp"
#include "engine/localization/localization.hpp"

#include <fmt/core.h>

namespace ContentCheck {
namespace {

using namespace Engine;

// Slots `{0}` to `{9}` are compared.
constexpr int MostArguments = 10;

// Recurses depth first. A node that is neither scalar nor list is taken for a map, of which only
// the values are visited and not the keys.
void ForEachValue(const Node& node, FunctionRef<void(const Node&)> visit)
{
    if (node.IsScalar()) {
        visit(node);
    } else if (node.IsList()) {
        for (const Node& item : node.Items()) {
            ForEachValue(item, visit);
        }
    } else {
        for (const Node::Entry& entry : node.Entries()) {
            ForEachValue(entry.value, visit);
        }
    }
}

// Only the presence of a slot counts, not its place or how often it occurs: "{0} of {1}" agrees
// with "{1}: {0}", but not with "{0}".
void RequireSameArguments(const Node& text, const Node& model)
{
    for (int argument = 0; argument < MostArguments; ++argument) {
        // Doubled braces are literal ones to fmt, so argument 3 gives the text `{3}`.
        const std::string slot = fmt::format("{{{}}}", argument);
        const auto holdsSlot = [&](const Node& node) { return node.Text().find(slot) != std::string::npos; };
        if (holdsSlot(text) != holdsSlot(model)) {
            text.Fail(fmt::format("only some of this term's translations have {}", slot));
        }
    }
}

void RequireGlyphs(const Node& text, Typesetter& typesetter)
{
    for (const auto& [character, spriteIndex] : ParseMarkup(text.Text())) {
        // Both weights must have the character. A newline is exempt, and an entry with a sprite
        // index is judged by its sprite alone.
        const auto hasGlyph = [&](FontWeight weight) { return typesetter.GetFont(weight).Advance(character); };
        if (spriteIndex) {
            if (!typesetter.Sprites().Find(*spriteIndex)) {
                text.Fail(fmt::format("there is no text sprite {}", *spriteIndex));
            }
        } else if (character != U'\n' && !(hasGlyph(FontWeight::Bold) && hasGlyph(FontWeight::Regular))) {
            text.Fail(fmt::format("the font has no glyph for U+{:04X}", static_cast<std::uint32_t>(character)));
        }
    }
}

} // namespace

void CatalogPointsAtFiles(Inspection& inspection)
{
    Content& content = inspection.Content();
    // Content without a catalog passes.
    if (content.Locate("catalog.yaml")) {
        ForEachValue(content.Document("catalog"),
                     [&](const Node& address) { inspection.Try(address, [&] { content.RequireAddress(address); }); });
    }
}

void TranslationsAgree(Inspection& inspection)
{
    for (const auto& [term, translations] : Runtime::Get<Localization>().Terms()) {
        // The first language is the model for the others. It is compared with itself too, which
        // cannot fail.
        const Node& model = translations->At(Localization::Languages.front());
        ForEachValue(*translations,
                     [&](const Node& text) { inspection.Try(text, [&] { RequireSameArguments(text, model); }); });
    }
}

// Any value may end up on a label, so all are checked and not the translations alone.
void TextsCanBeDrawn(Inspection& inspection)
{
    auto& typesetter = Runtime::Get<Typesetter>();
    // Only documents that could be fetched during loading are listed, so a file that does not
    // parse is not tried again here.
    for (const std::string& address : inspection.Addresses()) {
        ForEachValue(inspection.Content().Document(address),
                     [&](const Node& text) { inspection.Try(text, [&] { RequireGlyphs(text, typesetter); }); });
    }
}

} // namespace ContentCheck

/*
 * Lays text out in one of two fonts and with one shared sheet of inline sprites. A layout request
 * picks the font by weight, then gets the sheet. Both are made when first asked for and kept in
 * the typesetter, so later layouts reuse them.
 */
#include "engine/graphics/text/typesetter.hpp"

#include "engine/assets/content.hpp"
#include "engine/graphics/text/font.hpp"
#include "engine/graphics/text/text_sprites.hpp"

namespace Engine {
namespace {

constexpr const char* BoldFile = "fonts/Comfortaa-Bold.ttf";
constexpr const char* RegularFile = "fonts/Comfortaa-Regular.ttf";
constexpr const char* SpritesAddress = "config/text_sprites";

} // namespace

Typesetter::Typesetter(std::shared_ptr<IGlyphRasteriser> rasteriser) : _rasteriser(std::move(rasteriser)) {}

Typesetter::~Typesetter() = default;

TextLayout Typesetter::LayOut(std::string_view text, const TextFormat& format, Vec2 box)
{
    return {text, format, box, GetFont(format.weight), Sprites()};
}

Font& Typesetter::GetFont(FontWeight weight)
{
    const bool isBold = weight == FontWeight::Bold;
    std::unique_ptr<Font>& font = isBold ? _bold : _regular;
    if (!font) {
        const char* file = isBold ? BoldFile : RegularFile;
        // A file that the content cannot locate is opened by its plain relative path. If opening
        // throws, the slot stays empty and the next call tries again.
        font = std::make_unique<Font>(_rasteriser->Open(Runtime::Get<Content>().Locate(file).value_or(file)));
    }
    return *font;
}

const TextSprites& Typesetter::Sprites()
{
    if (!_sprites) {
        auto& content = Runtime::Get<Content>();
        const bool exists = content.Locate(std::string(SpritesAddress) + ".yaml").has_value();
        _sprites = exists ? content.Load<TextSprites>(SpritesAddress) : std::make_shared<TextSprites>();
    }
    return *_sprites;
}

} // namespace Engine

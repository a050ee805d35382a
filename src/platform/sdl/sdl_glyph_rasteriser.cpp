#include "platform/sdl/sdl_glyph_rasteriser.hpp"

#include "platform/sdl/sdl_support.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

using Engine::GlyphImage;

/// SDL_ttf measures in whole pixels, so measures are taken at a size where that loses nothing.
constexpr int MeasuringSize = 1000;

/// Even the font's bold looks frail beside the art's outlines, so every stroke gains this much on each side, in ems.
constexpr float ExtraWeight = 1.0F / 80;

float InEms(int pixels)
{
    return static_cast<float>(pixels) / MeasuringSize;
}

struct GlyphMetrics {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int advance = 0;
};

/// An open font, with its share of the library.
class TtfFont final {
public:
    explicit TtfFont(const std::string& file)
    {
        TTF_Init();
        _font = TTF_OpenFont(file.c_str(), MeasuringSize);
        if (!_font) {
            TTF_Quit();
            ThrowSdlError("The font " + file + " could not be opened");
        }
        TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    }

    ~TtfFont()
    {
        TTF_CloseFont(_font);
        TTF_Quit();
    }

    TtfFont(const TtfFont&) = delete;
    TtfFont& operator=(const TtfFont&) = delete;

    TTF_Font* Get() const { return _font; }

    GlyphMetrics Measure(char32_t character) const
    {
        GlyphMetrics glyph;
        TTF_GlyphMetrics32(_font, character, &glyph.left, &glyph.right, &glyph.bottom, &glyph.top, &glyph.advance);
        return glyph;
    }

private:
    TTF_Font* _font;
};

/// Adds the alpha of a rendered line to an image. `pen` is where the glyph's origin lies in that line.
void Cover(GlyphImage& image, const SDL_Surface& line, SDL_Point pen)
{
    const auto [left, top, width, height] = image.box;
    for (int y = std::max(0, -top - pen.y); y < std::min(height, line.h - top - pen.y); ++y) {
        const auto* row = static_cast<const Uint32*>(line.pixels) + std::ptrdiff_t{y + top + pen.y} * (line.pitch / 4);
        for (int x = std::max(0, -left - pen.x); x < std::min(width, line.w - left - pen.x); ++x) {
            std::uint8_t& coverage = image.coverage[y * width + x];
            coverage = std::max(coverage, static_cast<std::uint8_t>(row[x + left + pen.x] >> line.format->Ashift));
        }
    }
}

/// Moves the edges of the ink outwards, by at most one pixel.
void Spread(GlyphImage& image, float pixels)
{
    const int width = image.box.width;
    const int height = image.box.height;
    const std::vector<std::uint8_t> before = image.coverage;
    const auto at = [&](int x, int y) -> float {
        return x >= 0 && x < width && y >= 0 && y < height ? before[y * width + x] : 0;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float neighbour = std::max({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)});
            image.coverage[y * width + x] = static_cast<std::uint8_t>(std::min(at(x, y) + neighbour * pixels, 255.0F));
        }
    }
}

class Face final : public Engine::IFontFace {
public:
    explicit Face(const std::string& file) : _ruler(file), _brush(file) {}

    Engine::FontMetrics Metrics() override
    {
        return {InEms(TTF_FontAscent(_ruler.Get())), InEms(-TTF_FontDescent(_ruler.Get())),
                InEms(_ruler.Measure(U'H').top)};
    }

    std::optional<float> Advance(char32_t character) override
    {
        if (!TTF_GlyphIsProvided32(_ruler.Get(), character)) {
            return std::nullopt;
        }
        return InEms(_ruler.Measure(character).advance);
    }

    /// SDL_ttf applies a modern font's kerning only to whole strings, so the pair is measured as one. The spaces
    /// around it keep ink that overhangs an advance out of the measure.
    float Kerning(char32_t left, char32_t right) override
    {
        const int kerning = Width({U' ', left, right, U' '}) - Width({U' ', left, U' '}) - Width({U' ', right, U' '}) +
                            Width({U' ', U' '});
        return InEms(kerning);
    }

    GlyphImage Rasterise(char32_t character, int size, int outline) override
    {
        TTF_SetFontSize(_brush.Get(), size);
        const GlyphMetrics glyph = _brush.Measure(character);
        if (glyph.right <= glyph.left || glyph.top <= glyph.bottom) {
            return {};
        }
        const float weight = ExtraWeight * static_cast<float>(size);
        const int spreads = static_cast<int>(std::ceil(weight));
        const int margin = outline + spreads;
        GlyphImage image{.box = {glyph.left - margin, -glyph.top - margin, glyph.right - glyph.left + 2 * margin,
                                 glyph.top - glyph.bottom + 2 * margin}};
        image.coverage.resize(static_cast<std::size_t>(image.box.width) * image.box.height);

        const SDL_Point pen{std::max(0, -glyph.left), std::max(TTF_FontAscent(_brush.Get()), glyph.top)};
        Cover(image, *Render(character), pen);
        if (outline > 0) {
            // This gives the stroke alone, around the body that is already there.
            TTF_SetFontOutline(_brush.Get(), outline);
            Cover(image, *Render(character), {pen.x + outline, pen.y + outline});
            TTF_SetFontOutline(_brush.Get(), 0);
        }
        for (int i = 0; i < spreads; ++i) {
            Spread(image, weight / static_cast<float>(spreads));
        }
        return image;
    }

private:
    int Width(std::initializer_list<char32_t> characters) const
    {
        std::vector<Uint16> text(characters.begin(), characters.end());
        text.push_back(0);
        int width = 0;
        TTF_SizeUNICODE(_ruler.Get(), text.data(), &width, nullptr);
        return width;
    }

    SdlPtr<SDL_Surface> Render(char32_t character) const
    {
        return Own(TTF_RenderGlyph32_Blended(_brush.Get(), character, {255, 255, 255, 255}),
                   "A glyph could not be drawn");
    }

    TtfFont _ruler;
    TtfFont _brush;
};

} // namespace

std::unique_ptr<Engine::IFontFace> SdlGlyphRasteriser::Open(const std::string& file)
{
    return std::make_unique<Face>(file);
}

} // namespace Platform

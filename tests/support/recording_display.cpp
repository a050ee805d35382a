/*
 * Supplies the textures and font faces of the display and glyph fakes. Textures check what is
 * written to them but keep no pixels. Each texture or face refers to a counter in the object that
 * made it, so that object must outlive it.
 */
#include "support/recording_display.hpp"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Engine;

class CheckedTexture final : public ITexture {
public:
    CheckedTexture(int width, int height, int levels, int& live)
        : _width(width), _height(height), _levels(levels), _live(live)
    {
        ++_live;
    }
    ~CheckedTexture() override { --_live; }

    void Write(int level, PixelRect region, std::span<const std::uint8_t> pixels) override
    {
        // The region is in pixels of its own level: a texture 256 wide is 64 wide at level 2.
        EXPECT_LE(region.x + region.width, _width >> level);
        EXPECT_LE(region.y + region.height, _height >> level);
        EXPECT_LT(level, _levels);
        EXPECT_EQ(std::ssize(pixels), region.width * region.height * Bitmap::BytesPerPixel);
    }
    int Levels() const override { return _levels; }

private:
    int _width;
    int _height;
    int _levels;
    int& _live;
};

class BlockFace final : public IFontFace {
public:
    explicit BlockFace(int& rasterised) : _rasterised(rasterised) {}

    FontMetrics Metrics() override { return {.ascent = 0.8F, .descent = 0.2F, .capHeight = 0.6F}; }
    std::optional<float> Advance(char32_t character) override
    {
        return character < 0x3000 ? std::optional(0.5F) : std::nullopt;
    }
    float Kerning(char32_t left, char32_t right) override { return left == U'A' && right == U'V' ? -0.1F : 0; }

    GlyphImage Rasterise(char32_t, int size, int outline) override
    {
        ++_rasterised;
        const int capHeight = size * 6 / 10;
        // Size 20 with outline 2 has a cap height of 12, which gives a box at -2, -14 of 14 by 16
        // and so 224 bytes.
        const PixelRect box{-outline, -capHeight - outline, size / 2 + 2 * outline, capHeight + 2 * outline};
        return {box, std::vector<std::uint8_t>(static_cast<std::size_t>(box.width) * box.height, 255)};
    }

private:
    int& _rasterised;
};

} // namespace

std::unique_ptr<ITexture> RecordingDisplay::CreateTexture(int width, int height, int levels)
{
    return std::make_unique<CheckedTexture>(width, height, levels, liveTextures);
}

void RecordingDisplay::DrawTriangles(const ITexture* texture, BlendMode blend, std::span<const Vertex> vertices)
{
    // The vertices are copied, but the texture stays a bare pointer that must not be followed once
    // the texture is gone.
    calls.push_back({texture, blend, {vertices.begin(), vertices.end()}});
}

std::unique_ptr<IFontFace> BlockGlyphs::Open(const std::string&)
{
    return std::make_unique<BlockFace>(rasterised);
}

} // namespace Testing

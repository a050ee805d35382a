#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

/// The files in which the asset build hands an atlas to the game: `<name>.atlas` lists the sprites, and
/// `<name>.atlas.<n>` holds one page, level by level. Both sides compile this code, so they cannot disagree.
namespace Engine::AtlasFile {

/// A page is stored at this many resolutions, each half the one before, so that art stays smooth when drawn small.
constexpr int Levels = 4;

struct Page {
    int width = 0;
    int height = 0;

    Page AtLevel(int level) const { return {width >> level, height >> level}; }
};

struct Entry {
    /// The sprite's address without the atlas's name.
    std::string path;
    int page = 0;
    /// x, y, width and height on the page, in pixels.
    std::array<int, 4> region{};
    /// Width and height in canvas units.
    std::array<float, 2> size{};
    /// The nine-slice's left, top, right and bottom, in canvas units.
    std::array<float, 4> borders{};
};

struct Index {
    std::vector<Page> pages;
    std::vector<Entry> entries;
};

/// Whether a sprite is baked at less than a pixel to a canvas unit. Such sprites have pages of their own.
constexpr bool IsCoarse(int pixelWidth, float width)
{
    return static_cast<float>(pixelWidth + 1) < width;
}

std::string IndexName(const std::string& atlas);
std::string PageName(const std::string& indexName, int page);

void WriteIndex(std::ostream& out, const Index& index);
Index ReadIndex(std::istream& in);

/// Pixels are RGBA bytes with straight alpha, compressed in bands of rows. A reader holds one band at a time and never
/// the whole page. Damaged data throws.
using BandReceiver = std::function<void(int firstRow, int rows, std::span<const std::uint8_t> pixels)>;
void WritePixels(std::ostream& out, Page page, std::span<const std::uint8_t> pixels);
void ReadPixels(std::istream& in, Page page, const BandReceiver& receive);
/// Damage is left for the next read to find.
void SkipPixels(std::istream& in, Page page);

} // namespace Engine::AtlasFile

/*
 * Serves pictures packed into pages, or a single picture held in memory as an atlas of one page.
 * Construction reads just the index; a page's pixels are read from its file when its texture is
 * first asked for. A page may be uploaded without its largest level at small canvas scales, and is
 * uploaded again once a finer one is needed. Reading an entry's pixels back goes to the file or
 * the picture, not to the texture.
 */
#include "engine/graphics/atlas.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace Engine {
namespace {

std::ifstream Open(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("Cannot read " + file);
    }
    return in;
}

} // namespace

Atlas::Atlas(std::string name, std::string indexFile) : _name(std::move(name)), _indexFile(std::move(indexFile))
{
    std::ifstream in = Open(_indexFile);
    _index = AtlasFile::ReadIndex(in);
    // Find does a binary search by path and relies on this order.
    std::ranges::sort(_index.entries, {}, &AtlasFile::Entry::path);
    _loaded.resize(_index.pages.size());
    for (const AtlasFile::Entry& entry : _index.entries) {
        // One coarse entry marks its whole page, because the entries of a page share one texture
        // and so one first level.
        _loaded[entry.page].isCoarse |= AtlasFile::IsCoarse(entry.region[2], entry.size[0]);
    }
}

Atlas::Atlas(std::string name, std::string path, Bitmap picture) : _name(std::move(name)), _picture(std::move(picture))
{
    const int width = _picture->width;
    const int height = _picture->height;
    _index.pages.push_back({width, height});
    _index.entries.push_back(
        {std::move(path), 0, {0, 0, width, height}, {static_cast<float>(width), static_cast<float>(height)}, {}});
    _loaded.resize(1);
    // The picture has a single level, so marking it coarse keeps the first level at 0 for every
    // scale.
    _loaded[0].isCoarse = true;
}

Atlas::Atlas(std::string name, std::string path, Bitmap picture, const AtlasFile::Entry& shape)
    : Atlas(std::move(name), std::move(path), std::move(picture))
{
    // Just the size and borders are taken over; the region still covers the whole picture, on page
    // 0.
    _index.entries.front().size = shape.size;
    _index.entries.front().borders = shape.borders;
}

const AtlasFile::Entry* Atlas::Find(std::string_view path) const
{
    const auto found = std::ranges::lower_bound(_index.entries, path, std::less{}, &AtlasFile::Entry::path);
    return found != _index.entries.end() && found->path == path ? &*found : nullptr;
}

Vec2 Atlas::PageSize(int page) const
{
    return {_index.pages[page].width, _index.pages[page].height};
}

// A reload replaces the page's texture and destroys the old one, so a reference returned earlier
// must not be kept across calls.
const ITexture& Atlas::Texture(int page, IDisplay& display, float canvasScale)
{
    LoadedPage& loaded = _loaded[page];
    if (NeedsLoading(page, canvasScale)) {
        loaded.firstLevel = FirstLevelFor(page, canvasScale);
        loaded.texture = Upload(page, loaded.firstLevel, display);
    }
    return *loaded.texture;
}

bool Atlas::NeedsLoading(int page, float canvasScale) const
{
    const LoadedPage& loaded = _loaded[page];
    // A lower level is finer. A page loaded from level 1 at scale 0.5 is loaded again at scale 1,
    // since 1 > 0; one loaded from level 0 stays when the scale drops.
    return !loaded.texture || loaded.firstLevel > FirstLevelFor(page, canvasScale);
}

int Atlas::FirstLevelFor(int page, float canvasScale) const
{
    return canvasScale <= 0.5F && !_loaded[page].isCoarse ? 1 : 0;
}

std::unique_ptr<ITexture> Atlas::Upload(int page, int firstLevel, IDisplay& display) const
{
    const AtlasFile::Page full = _index.pages[page];
    if (_picture) {
        auto texture = display.CreateTexture(full.width, full.height, 1);
        texture->Write(0, {0, 0, full.width, full.height}, _picture->pixels);
        return texture;
    }
    std::ifstream in = Open(AtlasFile::PageName(_indexFile, page));
    // The file starts with the full size, so the levels left out must be skipped to reach the
    // first one kept. With a first level of 1, the file's level 1 becomes level 0 of the texture,
    // which has one level fewer.
    for (int level = 0; level < firstLevel; ++level) {
        AtlasFile::SkipPixels(in, full.AtLevel(level));
    }
    const AtlasFile::Page first = full.AtLevel(firstLevel);
    const int levels = AtlasFile::Levels - firstLevel;
    auto texture = display.CreateTexture(first.width, first.height, levels);
    // The levels are stored one after the other, so those after the last one kept are not read at all.
    for (int level = 0; level < texture->Levels(); ++level) {
        const AtlasFile::Page size = first.AtLevel(level);
        AtlasFile::ReadPixels(in, size, [&](int firstRow, int rows, std::span<const std::uint8_t> pixels) {
            texture->Write(level, {0, firstRow, size.width, rows}, pixels);
        });
    }
    return texture;
}

Bitmap Atlas::ReadPixels(const AtlasFile::Entry& entry) const
{
    const auto [x, y, width, height] = entry.region;
    const AtlasFile::Page page = _index.pages[entry.page];
    if (_picture) {
        // The only entry covers the whole picture, so no cropping is needed.
        return *_picture;
    }
    Bitmap bitmap{width, height, {}};
    std::ifstream in = Open(AtlasFile::PageName(_indexFile, entry.page));
    AtlasFile::ReadPixels(in, page, [&](int firstRow, int rows, std::span<const std::uint8_t> pixels) {
        // Pixels arrive in bands of rows, and this keeps the rows that the band shares with the
        // region. For y = 10 and a height of 20, a band of rows 0 to 15 gives rows 10 to 15, and
        // the next band goes on from 16. Appending works because the bands come from top to
        // bottom.
        for (int row = std::max(y, firstRow); row < std::min(y + height, firstRow + rows); ++row) {
            const int start = ((row - firstRow) * page.width + x) * Bitmap::BytesPerPixel;
            const int length = width * Bitmap::BytesPerPixel;
            bitmap.pixels.insert(bitmap.pixels.end(), pixels.begin() + start, pixels.begin() + start + length);
        }
    });
    return bitmap;
}

} // namespace Engine

#pragma once

#include "engine/graphics/atlas_file.hpp"
#include "engine/ports/display.hpp"

#include <optional>
#include <string_view>

namespace Engine {

/// The baked sprites of one folder of art. Opening it reads only the list of sprites; a page's pixels go to the display
/// when it is first drawn, and leave with the atlas.
class Atlas final {
public:
    Atlas(std::string name, std::string indexFile);

    /// One picture held in memory, decoded at run time rather than baked: a sprite at `path`, a pixel to a unit.
    Atlas(std::string name, std::string path, Bitmap picture);
    /// The same, measured in canvas units as `shape` is.
    Atlas(std::string name, std::string path, Bitmap picture, const AtlasFile::Entry& shape);

    const std::string& Name() const { return _name; }
    const AtlasFile::Entry* Find(std::string_view path) const;
    const std::vector<AtlasFile::Entry>& Entries() const { return _index.entries; }
    Vec2 PageSize(int page) const;

    /// A canvas shown at half size or less has no use for the full resolution, which is three quarters of the memory.
    /// The page is then loaded without it, and loaded again if the canvas grows. Pages of coarse sprites keep it.
    const ITexture& Texture(int page, IDisplay& display, float canvasScale);
    /// Whether `Texture` would load the page first.
    bool NeedsLoading(int page, float canvasScale) const;
    Bitmap ReadPixels(const AtlasFile::Entry& entry) const;

private:
    struct LoadedPage {
        std::unique_ptr<ITexture> texture;
        int firstLevel = 0;
        bool isCoarse = false;
    };

    int FirstLevelFor(int page, float canvasScale) const;
    std::unique_ptr<ITexture> Upload(int page, int firstLevel, IDisplay& display) const;

    std::string _name;
    std::string _indexFile;
    /// For an atlas of one picture in memory.
    std::optional<Bitmap> _picture;
    AtlasFile::Index _index;
    std::vector<LoadedPage> _loaded;
};

} // namespace Engine

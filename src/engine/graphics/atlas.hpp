#pragma once

#include "engine/graphics/atlas_file.hpp"
#include "engine/ports/display.hpp"

#include <string_view>

namespace Engine {

/// The baked sprites of one folder of art. Opening it reads only the list of sprites; a page's pixels go to the display
/// when it is first drawn, and leave with the atlas.
class Atlas final {
public:
    Atlas(std::string name, std::string indexFile);

    const std::string& Name() const { return _name; }
    const AtlasFile::Entry* Find(std::string_view path) const;
    Vec2 PageSize(int page) const;

    const ITexture& Texture(int page, IDisplay& display);
    Bitmap ReadPixels(const AtlasFile::Entry& entry) const;

private:
    std::string _name;
    std::string _indexFile;
    AtlasFile::Index _index;
    std::vector<std::unique_ptr<ITexture>> _textures;
};

} // namespace Engine

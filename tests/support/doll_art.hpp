#pragma once

#include "engine/graphics/atlas_file.hpp"
#include "support/temporary_folder.hpp"

#include <initializer_list>
#include <sstream>

namespace Testing {

/// An atlas `doll` of 8-pixel pictures, one for each path, written into `folder`: the art of a test skeleton.
inline void WriteDollArt(TemporaryFolder& folder, std::initializer_list<const char*> paths)
{
    Engine::AtlasFile::Index index{.pages = {{64, 64}}, .entries = {}};
    for (const char* path : paths) {
        index.entries.push_back({.path = path, .region = {0, 0, 8, 8}, .size = {8, 8}});
    }
    std::ostringstream file;
    Engine::AtlasFile::WriteIndex(file, index);
    folder.Write(Engine::AtlasFile::IndexName("doll"), file.str());
}

} // namespace Testing

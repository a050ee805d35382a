#pragma once

#include "engine/assets/asset.hpp"
#include "engine/graphics/sprite.hpp"

#include <map>

namespace Engine {

/// The pictures that a text can hold as `<sprite index=N>`.
class TextSprites final : public AAsset {
public:
    /// Null for an index without a picture.
    const Sprite* Find(int index) const;

private:
    std::map<int, Sprite> _sprites;

    ENGINE_FIELDS(TextSprites, (), _sprites)
};

} // namespace Engine

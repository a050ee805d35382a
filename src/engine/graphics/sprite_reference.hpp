#pragma once

#include "engine/graphics/sprite.hpp"

#include <string>

namespace Engine {

/// The address of a sprite, or nothing. Unlike a `Sprite` it keeps no atlas loaded, which suits an asset that outlives
/// the screens that show its pictures. As a field it is checked to exist.
class SpriteReference final {
public:
    explicit operator bool() const { return !_address.empty(); }

    Sprite Load() const { return *this ? Sprite::Load(_address) : Sprite(); }

    void ReadFrom(const Node& node, const ContentContext& context)
    {
        Sprite sprite;
        sprite.ReadFrom(node, context);
        _address = sprite.Address();
    }

private:
    std::string _address;
};

} // namespace Engine

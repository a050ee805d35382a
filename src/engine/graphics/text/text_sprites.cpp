/*
 * Looks up inline pictures; an entry whose sprite tests false gives null, just like a missing
 * index.
 */
#include "engine/graphics/text/text_sprites.hpp"

#include "engine/assets/asset_type.hpp"

namespace Engine {

ENGINE_REGISTER_ASSET(TextSprites);

const Sprite* TextSprites::Find(int index) const
{
    const auto found = _sprites.find(index);
    return found != _sprites.end() && found->second ? &found->second : nullptr;
}

} // namespace Engine

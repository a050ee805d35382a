#pragma once

#include "engine/graphics/sprite_reference.hpp"
#include "framework/prelude.hpp"

#include <vector>

namespace Quorbel::Rerudar {

/// What a room's workers make at one grade. An ingredient turns into the product at the same index.
class VFXRoomData final : public Engine::AAsset {
public:
    std::vector<Engine::SpriteReference> Ingridients;
    std::vector<Engine::SpriteReference> Products;
    std::vector<Engine::SpriteReference> Puffs;

private:
    void Validate() override;

    ENGINE_FIELDS(VFXRoomData, (), Ingridients, Products, Puffs)
};

} // namespace Quorbel::Rerudar

#pragma once

#include "engine/assets/asset.hpp"
#include "engine/graphics/sprite.hpp"
#include "framework/prelude.hpp"

#include <string>

namespace Quorbel::Rerudar {

/// The name that buttons, orders and scores know a piece by: the last part of its asset's address.
std::string PieceName(const Engine::AAsset& piece);

/// One thing that can go on a dish: its button's picture, its picture in the stack, and how far it raises the next.
class CookingIngridientSO final : public Engine::AAsset {
public:
    Engine::Sprite UISprite;
    Engine::Sprite IngridientSprite;
    float IngridientHeight = 40.0F;

private:
    void Validate() override;

    ENGINE_FIELDS(CookingIngridientSO, (), UISprite, IngridientSprite, IngridientHeight)
};

/// What a dish is handed over in. Each of its three pictures is optional: one behind the stack, one in front of it, and
/// one on top.
class CookingPackagingSO final : public Engine::AAsset {
public:
    Engine::Sprite UISprite;
    Engine::Sprite PackagingSpriteFG;
    Engine::Sprite PackagingSpriteBG;
    Engine::Sprite PackagingSpriteTop;
    /// How far the front and back are raised once something stands in them.
    float NonEmptyBGHeight = 0.0F;
    /// The gap between the top of the stack and the top picture.
    float NonEmptyTopHeight = 0.0F;
    float BaseSpriteScale = 1.0F;

private:
    void Validate() override;

    ENGINE_FIELDS(CookingPackagingSO, (), UISprite, PackagingSpriteFG, PackagingSpriteBG, PackagingSpriteTop,
                  NonEmptyBGHeight, NonEmptyTopHeight, BaseSpriteScale)
};

} // namespace Quorbel::Rerudar

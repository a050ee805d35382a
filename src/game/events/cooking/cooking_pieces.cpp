/*
 * Names the pieces and checks their data. The name from PieceName is what buttons, dishes and
 * orders pass around and compare.
 */
#include "game/events/cooking/cooking_pieces.hpp"

#include "engine/assets/asset_type.hpp"

#include <stdexcept>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_ASSET(CookingIngridientSO);
ENGINE_REGISTER_ASSET(CookingPackagingSO);

std::string PieceName(const Engine::AAsset& piece)
{
    const std::string& address = piece.Address();
    // An address of "food/bun" gives "bun". Without a slash rfind returns npos, and adding 1 wraps
    // to 0, so the whole address is kept. Pieces whose addresses end alike share a name.
    return address.substr(address.rfind('/') + 1);
}

void CookingIngridientSO::Validate()
{
    if (!UISprite || !IngridientSprite) {
        throw std::invalid_argument("an ingredient needs both its button's picture and its picture in the stack");
    }
    if (IngridientHeight < 0.0F) {
        throw std::invalid_argument("IngridientHeight is negative");
    }
}

void CookingPackagingSO::Validate()
{
    // The packaging's other pictures are not required, since the dish display hides a part that
    // has none.
    if (!UISprite) {
        throw std::invalid_argument("a packaging needs its button's picture");
    }
    // Written as a negation so that NaN is refused too.
    if (!(BaseSpriteScale > 0.0F)) {
        throw std::invalid_argument("BaseSpriteScale must be above 0");
    }
}

} // namespace Quorbel::Rerudar

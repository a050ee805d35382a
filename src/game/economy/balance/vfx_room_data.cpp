/*
 * Refuses a grade's production data unless it lists at least one ingredient and at least one
 * product.
 */
#include "game/economy/balance/vfx_room_data.hpp"

#include "engine/assets/asset_type.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_ASSET(VFXRoomData);

void VFXRoomData::Validate()
{
    if (Ingridients.empty() || Products.empty()) {
        throw std::invalid_argument("production needs an ingredient and a product");
    }
}

} // namespace Quorbel::Rerudar

/*
 * Asks the row of each room shop for the colour of every grade in every room's props, so each shop
 * is matched with all rooms.
 */
#include "content_check/inspection.hpp"
#include "content_check/rules.hpp"
#include "engine/scene/scene_builder.hpp"
#include "game/economy/balance/balancer.hpp"
#include "game/rooms/props/prop_view.hpp"
#include "game/rooms/shop/local_room_shop.hpp"
#include "game/rooms/shop/room_shop_btn.hpp"

namespace ContentCheck {

using namespace Quorbel::Rerudar;
using Engine::SceneBuilder;

void EveryGradeHasAColour(Inspection& inspection)
{
    inspection.ForEachComponent<LocalRoomShop>([&](const LocalRoomShop& shop) {
        // Built once for each shop and held here, because `row` refers to a component of it during
        // the whole pass over the rooms.
        const auto rowObject = SceneBuilder::BuildPrefab(shop.RowTemplate());
        const RoomShopBtn& row = *rowObject->GetComponent<RoomShopBtn>();
        inspection.ForEachAsset<Balancer>([&](const Balancer& room) {
            const auto props = SceneBuilder::BuildPrefab(Engine::Prefab(room.RoomName()));
            for (const auto& prop : props->GetComponentsInChildren<PropView>()) {
                for (const Grade& grade : prop->Grades) {
                    // The colour is dropped: a grade without one can only show as an error thrown
                    // by this call.
                    row.ColorOf(grade.GradeNumber);
                }
            }
        });
    });
}

} // namespace ContentCheck

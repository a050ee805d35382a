/*
 * Compares the currency and the name of each room with what buying and showing it needs, and then
 * the room that the choice popup leaves out with the base room. The popup sits in a scene and the
 * base room in an asset, so the second part nests one pass in the other.
 */
#include "content_check/inspection.hpp"
#include "content_check/rules.hpp"
#include "engine/localization/localization.hpp"
#include "game/economy/balance/new_rooms_data.hpp"
#include "game/roadmap/incorporated_chose_popup.hpp"

namespace ContentCheck {

using namespace Quorbel::Rerudar;

void RoomsCanBeBuilt(Inspection& inspection)
{
    inspection.ForEachAsset<NewRoomsData>([](const NewRoomsData& config) {
        for (const auto& room : config.Rooms) {
            if (room->OpenMoneyKey() != room->_moneyKey()) {
                throw std::runtime_error(fmt::format("'{}' earns {} but is bought with '{}'", room->RoomName(),
                                                     room->_moneyKey(), room->OpenMoneyKey()));
            }
            // The room's name doubles as the key of its term.
            if (room != config.BaseRoom && !Engine::Runtime::Get<Engine::Localization>().HasTerm(room->RoomName())) {
                throw std::runtime_error(fmt::format("there is no term for the room '{}'", room->RoomName()));
            }
        }
    });
    inspection.ForEachComponent<IncorporatedChosePopup>([&inspection](const IncorporatedChosePopup& popup) {
        // The inner pass reports a mismatch under the file of the room list, not under the popup's
        // scene. With several lists, the popup must match the base room of each.
        inspection.ForEachAsset<NewRoomsData>([&popup](const NewRoomsData& config) {
            if (popup.IgnoreKey() != config.BaseRoom->RoomName()) {
                throw std::runtime_error(fmt::format("the room-choice popup leaves out '{}', not the base room '{}'",
                                                     popup.IgnoreKey(), config.BaseRoom->RoomName()));
            }
        });
    });
}

} // namespace ContentCheck

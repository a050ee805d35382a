/*
 * Decides whether a room's marker shows, from the room's income and the time since it was left. A
 * missing room, an income of 0.1 or less, or no saved exit time leaves the marker off.
 */
#include "game/roadmap/roadmap_room_notification.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/rooms/brain/offline_income.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(RoadmapRoomNotification);

void RoadmapRoomNotification::Construct(Ref<IBusService> busService, Ref<ISaveService> saveService)
{
    _busService = std::move(busService);
    _saveService = std::move(saveService);
}

void RoadmapRoomNotification::Start()
{
    // An update made before the first frame counts, so the check is not repeated here.
    if (Automatic && !updated) {
        UpdateNotification();
    }
}

void RoadmapRoomNotification::UpdateNotification()
{
    updated = true;
    NotificationIcon->SetActive(false);
    if (!_balancer || _busService->GetCurrentCPS(_balancer->_moneyKey(), _balancer->RoomName()) <= LeastIncome) {
        return;
    }
    const std::optional<DateTime> exitTime = RoomExitTime(_saveService, _balancer->RoomName()).Get();
    if (exitTime && Time::Now() - *exitTime >= LeastAbsence) {
        NotificationIcon->SetActive(true);
    }
}

} // namespace Quorbel::Rerudar

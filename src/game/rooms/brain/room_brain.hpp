#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

#include <string>

namespace Quorbel::Rerudar {

class Balancer;
class LocalRoomShop;

/// The controller of the open room.
class RoomBrain final : public Engine::Component {
public:
    void Configure(Asset<Balancer> balancer, Ref<LocalRoomShop> shop);

    /// Reads the room's income per second again.
    void UpdateData();

    /// Refreshes the balance and the booster buttons.
    void UpdateStateText();

    /// Hearing of the same start twice changes nothing.
    void BoosterStartHandler(const std::string& name);

    ENGINE_FIELDS(RoomBrain, (), )
};

} // namespace Quorbel::Rerudar

#pragma once

#include "engine/scene/component.hpp"
#include "game/economy/balance/balancer.hpp"
#include "game/economy/bus_service.hpp"
#include "services/save/save_service.hpp"

namespace Quorbel::Rerudar {

/// Marks a built room that has income waiting: one that earns more than a trickle and was left five minutes ago or
/// more.
class RoadmapRoomNotification final : public Engine::Component {
public:
    static constexpr float LeastIncome = 0.1F;
    static constexpr auto LeastAbsence = std::chrono::minutes(5);

    void Construct(Ref<IBusService> busService, Ref<ISaveService> saveService);

    void SetBalancer(Asset<Balancer> balancer) { _balancer = std::move(balancer); }
    void UpdateNotification();

private:
    void Start() override;

    /// Checks once by itself, on its first frame.
    bool Automatic = false;
    Asset<Balancer> _balancer;
    Ref<Engine::SceneObject> NotificationIcon;

    Ref<IBusService> _busService;
    Ref<ISaveService> _saveService;
    bool updated = false;

    ENGINE_FIELDS(RoadmapRoomNotification, (), Automatic, _balancer, NotificationIcon)
};

} // namespace Quorbel::Rerudar

#include "engine/assets/asset_type.hpp"
#include "framework/zarnoc/custom_boot_initializable.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "game/economy/bus_service.hpp"
#include "game/events/rewards/event_reward_so.hpp"

namespace Quorbel::Rerudar::App {
namespace {

/// Hands the money store to the income-scaled rewards, which are assets and so cannot be injected. It is made with
/// the other boot steps, before any screen can read a reward, and its own step has nothing left to do.
class EventRewardsHandOff final : public ICustomBootInitializable {
public:
    explicit EventRewardsHandOff(Ref<IBusService> busService) : ICustomBootInitializable(BootPriority)
    {
        EventRewardCPSCurrencySO::SetBusService(std::move(busService));
    }

    Task<> BootInitializeAsync() override { return CompletedTask(); }

private:
    static constexpr int BootPriority = 200;
};

/// What the events need of the bootstrap scope.
class EventsInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<EventRewardsHandOff>().As<ICustomBootInitializable>();
    }

    ENGINE_FIELDS(EventsInstaller, ())
};
ENGINE_REGISTER_ASSET(EventsInstaller);

} // namespace
} // namespace Quorbel::Rerudar::App

/*
 * Registers TimeService under its two interfaces and passes it the save keys and the boot priority
 * by name.
 */
#include "engine/assets/asset_type.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "services/time/timekeeping.hpp"

namespace Quorbel::TimeServices {

class TimeServiceInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        // The names must match the Named parameters of TimeService::Construct.
        builder.Register<TimeService>()
            .As<ITimeService, ICustomBootInitializable>()
            .WithParameter("timeServiceSaveKey", _timeServiceSaveKey)
            .WithParameter("timersSaveKey", _timersSaveKey)
            .WithParameter("bootPriority", _bootPriority);
    }

private:
    // Changing either key leaves the records saved under the old one unread.
    std::string _timeServiceSaveKey = "TimeService";
    std::string _timersSaveKey = "Timers";
    int _bootPriority = TimeService::DefaultPriority;

    ENGINE_FIELDS(TimeServiceInstaller, (), _timeServiceSaveKey, _timersSaveKey, _bootPriority)
};
ENGINE_REGISTER_ASSET(TimeServiceInstaller);

} // namespace Quorbel::TimeServices

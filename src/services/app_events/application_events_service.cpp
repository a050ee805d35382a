/*
 * Merges the two signals that the application may be going away into one save callback, and
 * registers the service that supplies them.
 */
#include "services/app_events/application_events_service.hpp"

#include "engine/assets/asset_type.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"

namespace Quorbel::App {

// Losing the focus and then quitting calls `save` twice, so it must bear repetition. Each
// subscription keeps its own copy of the function, and disposing of the result ends both.
Subscription OnLastChanceToSave(const IApplicationEventsService& events, const std::function<void()>& save)
{
    const auto saveOn = [&save](const Observable<bool>& stream, bool wanted) {
        return std::make_shared<Subscription>(
            stream.Where([wanted](bool value) { return value == wanted; }).Subscribe([save](bool) { save(); }));
    };
    return Subscription([quitting = saveOn(events.OnApplicationQuitting(), true),
                         unfocused = saveOn(events.OnApplicationFocus(), false)] {
        quitting->Dispose();
        unfocused->Dispose();
    });
}

class AppEventsServiceInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<ApplicationEventsService>().As<IApplicationEventsService, ICustomBootInitializable>();
    }
};
ENGINE_REGISTER_ASSET(AppEventsServiceInstaller);

} // namespace Quorbel::App

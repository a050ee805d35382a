/*
 * Holds three separate helpers of the start-up: the guard against failures, the start of
 * analytics, and the tracking-permission service. The guard awaits the task it is given; an
 * exception is reported and ends in a quit request and a message, while a task that succeeds
 * simply completes.
 */
#include "game/app/flow/start_up.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/core/unhandled.hpp"
#include "engine/localization/term.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"

namespace Quorbel::Rerudar::App {
namespace {

/// The game tracks nobody, so there is nothing to ask.
class AppTrackingTransparencyService final : public IAppTrackingTransparencyService {
public:
    // Completes at once, so the boot state, which forgets this task, leaves nothing running.
    Task<> RequestAuthorizationTracking() override { return CompletedTask(); }
};

class AppTrackingTransparencyInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<AppTrackingTransparencyService>().As<IAppTrackingTransparencyService>();
    }
};
ENGINE_REGISTER_ASSET(AppTrackingTransparencyInstaller);

} // namespace

Task<> QuitIfFails(Task<> startUp, Ref<Engine::IDevice> device)
{
    try {
        co_await RanToEnd(std::move(startUp));
    } catch (const std::exception& error) {
        // Has to be called inside the handler, because std::current_exception returns null once no
        // exception is being handled.
        Engine::ReportUnhandled(std::current_exception());
        device->QuitWithFailure();
        device->ShowMessage("Rerudar", Engine::Term("start_up_failed").Translate(error.what()));
    }
}

Task<> AnalyticsStartService::InitializeAsync(Ref<Engine::IAnalytics> analytics)
{
    // A result that holds something is the reason why analytics cannot be used, so exception
    // reporting is turned on only when it is empty.
    if (const auto problem = co_await analytics->CheckAndFixDependencies()) {
        Log::Error("Could not resolve all analytics dependencies: {}", *problem);
    } else {
        analytics->ReportUncaughtExceptionsAsFatal();
    }
}

} // namespace Quorbel::Rerudar::App

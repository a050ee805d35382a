#pragma once

#include "engine/core/application_events.hpp"
#include "framework/zarnoc/custom_boot_initializable.hpp"

namespace Quorbel::App {

/// How services learn that the application is going away, so that they can save. Nothing is replayed.
class IApplicationEventsService {
public:
    virtual ~IApplicationEventsService() = default;

    /// True on gaining the focus, false on losing it.
    virtual Observable<bool> OnApplicationFocus() const = 0;

    /// Completes at once: a pause always comes with a loss of focus, which is the one to listen for.
    virtual Observable<bool> OnApplicationPause() const = 0;

    /// Emits true.
    virtual Observable<bool> OnApplicationQuitting() const = 0;
};

class ApplicationEventsService final : public IApplicationEventsService, public ICustomBootInitializable {
public:
    explicit ApplicationEventsService(Ref<Engine::ApplicationEvents> events) : _events(std::move(events)) {}

    Observable<bool> OnApplicationFocus() const override { return _events->focusChanged; }
    Observable<bool> OnApplicationPause() const override { return Observable<bool>::Empty(); }
    Observable<bool> OnApplicationQuitting() const override { return _events->quitting; }

    Task<> BootInitializeAsync() override { return CompletedTask(); }

private:
    Ref<Engine::ApplicationEvents> _events;
};

/// The moments after which the process may never run again: quitting, and losing the focus.
Subscription OnLastChanceToSave(const IApplicationEventsService& events, const std::function<void()>& save);

} // namespace Quorbel::App

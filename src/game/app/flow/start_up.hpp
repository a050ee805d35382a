#pragma once

#include "engine/ports/analytics.hpp"
#include "engine/ports/device.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar::App {

/// Sees a stretch of the start-up to its end. The game cannot go on after a failure in one, so that is logged, the
/// player is told, and the program ends.
Task<> QuitIfFails(Task<> startUp, Ref<Engine::IDevice> device);

class IAppTrackingTransparencyService {
public:
    virtual ~IAppTrackingTransparencyService() = default;

    /// Asks for the player's permission to track, on a platform that wants it asked.
    virtual Task<> RequestAuthorizationTracking() = 0;
};

namespace AnalyticsStartService {

/// Prepares analytics and its crash reports. When they are not available it logs why, and the game does without.
Task<> InitializeAsync(Ref<Engine::IAnalytics> analytics);

} // namespace AnalyticsStartService
} // namespace Quorbel::Rerudar::App

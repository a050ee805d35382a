#pragma once

#include "engine/reactive/subject.hpp"

namespace Engine {

/// What happens to the application as a whole, for services, which are injected with it. Components hear the same
/// through their callbacks. Whatever a listener writes to the preferences is committed before the game sleeps or ends.
struct ApplicationEvents {
    Subject<bool> focusChanged;
    Subject<bool> pauseChanged;
    /// Emits true, while every scene is still loaded.
    Subject<bool> quitting;
};

} // namespace Engine

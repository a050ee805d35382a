#pragma once

#include "engine/core/function_ref.hpp"

namespace Engine {
class Application;
}

namespace Platform {

class SdlWindow;

/// Runs the application in a window until it is asked to quit. While it is paused the process sleeps. `afterFirstFrame`
/// runs once the first frame is on screen, which thus shows the window's background at once: it is the place to load
/// the first scene.
void RunMainLoop(Engine::Application& application, SdlWindow& window, Engine::FunctionRef<void()> afterFirstFrame);

} // namespace Platform

#pragma once

namespace Engine {
class Application;
}

namespace Platform {

class SdlWindow;

/// Runs the application in a window until it is asked to quit. While it is paused the process sleeps.
void RunMainLoop(Engine::Application& application, SdlWindow& window);

} // namespace Platform

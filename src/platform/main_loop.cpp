/*
 * Draws and presents one frame of zero length, runs the caller's callback, then alternates between
 * timed frames and paused sleeps until the application asks to quit.
 */
#include "platform/main_loop.hpp"

#include "engine/application.hpp"
#include "engine/core/log.hpp"
#include "platform/sdl/sdl_window.hpp"

#include <thread>
#include <utility>

namespace Platform {
namespace {

/// A plain sleep, because SDL's own wait for events polls every millisecond on some desktops.
constexpr std::chrono::milliseconds PausedSleep{250};

} // namespace

void RunMainLoop(Engine::Application& application, SdlWindow& window, Engine::FunctionRef<void()> afterFirstFrame)
{
    application.RunFrame(Engine::TimeSpan(0), Engine::Drawing::Draw);
    window.Present();
    Engine::Log::Info("The first frame is on screen");
    afterFirstFrame();

    // Read after the callback, so the time spent loading there is not counted in the next frame's
    // length.
    auto lastFrame = std::chrono::steady_clock::now();
    while (!application.IsQuitRequested()) {
        if (application.IsPaused()) {
            std::this_thread::sleep_for(PausedSleep);
            // No frame runs in this branch, so events are handled here, up to a sleep's length
            // late.
            application.HandleEvents();
        } else {
            const auto now = std::chrono::steady_clock::now();
            application.RunFrame(Engine::ToTimeSpan(now - std::exchange(lastFrame, now)), Engine::Drawing::Draw);
            window.Present();
        }
    }
}

} // namespace Platform

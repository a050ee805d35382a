#include "platform/main_loop.hpp"

#include "engine/application.hpp"
#include "platform/sdl/sdl_input.hpp"
#include "platform/sdl/sdl_window.hpp"

#include <utility>

namespace Platform {
namespace {

/// Events end the sleep at once; this is for a signal that arrives on another thread.
constexpr std::chrono::milliseconds LongestSleep{500};

} // namespace

void RunMainLoop(Engine::Application& application, SdlWindow& window)
{
    auto lastFrame = std::chrono::steady_clock::now();
    while (!application.IsQuitRequested()) {
        if (application.IsPaused()) {
            SdlInput::Wait(LongestSleep);
            application.HandleEvents();
        } else {
            const auto now = std::chrono::steady_clock::now();
            application.RunFrame(Engine::ToTimeSpan(now - std::exchange(lastFrame, now)), Engine::Drawing::Draw);
            window.Present();
        }
    }
}

} // namespace Platform

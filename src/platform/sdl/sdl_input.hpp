#pragma once

#include "engine/ports/input.hpp"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace Platform {

class SdlWindow;

/// The window's events. The mouse is finger 0, and touches take the lowest free numbers from 1. Closing the window,
/// SIGINT and SIGTERM all ask to quit.
class SdlInput final : public Engine::IInput {
public:
    explicit SdlInput(const SdlWindow& window);

    std::optional<Engine::InputEvent> Poll() override;

private:
    std::optional<Engine::InputEvent> Translate(const SDL_Event& event);
    std::optional<Engine::InputEvent> TranslateWindow(const SDL_Event& event);
    Engine::PointerEvent Mouse(Engine::PointerPhase phase, int x, int y) const;
    Engine::PointerEvent Touch(Engine::PointerPhase phase, const SDL_Event& event);

    const SdlWindow& _window;
    bool _isMinimised = false;
    /// The system's name for each touch that is down, by finger number less one.
    std::vector<std::optional<std::int64_t>> _touches;
};

} // namespace Platform

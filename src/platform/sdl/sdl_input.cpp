/*
 * Turns SDL's event queue into the engine's input events, one for each call of Poll. Translate
 * picks out the events that matter, while Mouse and Touch bring positions to the renderer's
 * pixels, so that both kinds of pointer share one coordinate space. Two things are remembered
 * between calls: whether the window is minimised, and which touch holds which finger number.
 */
#include "platform/sdl/sdl_input.hpp"

#include "platform/sdl/sdl_window.hpp"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace Platform {

using Engine::InputEvent;
using Engine::PointerPhase;
using Engine::Vec2;
using Engine::WindowEvent;

SdlInput::SdlInput(const SdlWindow& window) : _window(window)
{
    // Otherwise SDL would also make up a mouse click for a touch, and one tap would arrive as two
    // fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus is passed on as a click too, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
}

std::optional<InputEvent> SdlInput::Poll()
{
    // Events without a translation are skipped here, so an empty result means that the queue has
    // run dry.
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = Translate(event)) {
            return translated;
        }
    }
    return std::nullopt;
}

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const auto phase = event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up;
            return Mouse(phase, event.button.x, event.button.y);
        }
        return std::nullopt;
    case SDL_MOUSEMOTION:
        // Hovering gives no event; a move counts only while the left button is held.
        if (event.motion.state & SDL_BUTTON_LMASK) {
            return Mouse(PointerPhase::Move, event.motion.x, event.motion.y);
        }
        return std::nullopt;
    case SDL_MOUSEWHEEL:
        return Engine::WheelEvent{Vec2(event.wheel.mouseX, event.wheel.mouseY) * _window.PixelDensity(),
                                  {-event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN:
        return Touch(PointerPhase::Down, event);
    case SDL_FINGERMOTION:
        return Touch(PointerPhase::Move, event);
    case SDL_FINGERUP:
        return Touch(PointerPhase::Up, event);
    case SDL_WINDOWEVENT:
        return TranslateWindow(event);
    case SDL_QUIT:
        return WindowEvent::QuitRequested;
    default:
        return std::nullopt;
    }
}

std::optional<InputEvent> SdlInput::TranslateWindow(const SDL_Event& event)
{
    // Desktops differ in which events tell of minimising, and some send several: only a change is passed on.
    const auto minimised = [this](bool now) -> std::optional<InputEvent> {
        // The exchange stores the new state and hands back the old one. MINIMIZED followed by
        // HIDDEN thus gives one Minimised, and SHOWN gives nothing if the window was not
        // minimised.
        if (std::exchange(_isMinimised, now) == now) {
            return std::nullopt;
        }
        return now ? WindowEvent::Minimised : WindowEvent::Restored;
    };
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return WindowEvent::Resized;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return WindowEvent::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return WindowEvent::FocusLost;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return minimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return minimised(false);
    default:
        return std::nullopt;
    }
}

Engine::PointerEvent SdlInput::Mouse(PointerPhase phase, int x, int y) const
{
    return {phase, 0, Vec2(x, y) * _window.PixelDensity()};
}

// A touch keeps its entry from Down to Up. With A and B down as 1 and 2, lifting A empties the
// first entry, and a new touch C becomes 1 while B stays 2. Entries are emptied and not erased,
// since erasing would renumber the touches behind them.
Engine::PointerEvent SdlInput::Touch(PointerPhase phase, const SDL_Event& event)
{
    const std::optional<std::int64_t> touch = event.tfinger.fingerId;
    auto slot = std::ranges::find(_touches, touch);
    if (slot == _touches.end()) {
        slot = std::ranges::find_if(_touches, [](const auto& held) { return !held; });
    }
    if (slot == _touches.end()) {
        // Growing may move the list, so the iterator is taken anew.
        slot = _touches.emplace(slot);
    }
    *slot = phase == PointerPhase::Up ? std::nullopt : touch;
    // SDL gives finger positions as fractions of the window, so they are scaled by the whole size
    // and not by the density.
    return {phase, static_cast<int>(slot - _touches.begin()) + 1,
            Vec2(event.tfinger.x, event.tfinger.y) * _window.Size()};
}

} // namespace Platform

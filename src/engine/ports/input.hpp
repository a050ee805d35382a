#pragma once

#include "engine/core/math/geometry.hpp"

#include <optional>
#include <variant>

namespace Engine {

/// `Cancel` ends a touch that the system took away: it must not count as a press.
enum class PointerPhase { Down, Move, Up, Cancel };

/// A finger on the display, in pixels. A mouse is finger 0 while its left button is held, and nothing otherwise.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    int finger = 0;
    Vec2 position{};
};

struct WheelEvent {
    Vec2 position{};
    /// How the content should move, in notches: y is positive when the wheel turns away from the player.
    Vec2 notches{};
};

enum class WindowEvent { Resized, FocusGained, FocusLost, Minimised, Restored, QuitRequested };

using InputEvent = std::variant<PointerEvent, WheelEvent, WindowEvent>;

class IInput {
public:
    virtual ~IInput() = default;

    /// The oldest event not yet taken.
    virtual std::optional<InputEvent> Poll() = 0;
};

} // namespace Engine

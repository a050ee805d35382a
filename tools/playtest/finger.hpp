#pragma once

#include "engine/core/time/duration.hpp"
#include "engine/ports/input.hpp"

namespace Engine {
class SceneObject;
}

namespace Playtest {

class Driver;
class Target;

/// A scripted finger. Its touches go through the input port and real hit testing, and take frames as a player's do.
/// Places and distances are in canvas units.
class Finger final {
public:
    explicit Finger(Driver& driver, int number = 0);

    /// Presses for one frame and releases in the next.
    void TapAt(Engine::Vec2 point);

    /// Scrolls the target into view and taps its centre. Throws when something else would take the press.
    void Tap(const Target& target);

    /// Moves evenly for a fifth of a second and rests before lifting. With no rest it is a fling.
    void Drag(Engine::Vec2 from, Engine::Vec2 offset, Engine::Seconds rest);

    void TurnWheel(Engine::Vec2 point, Engine::Vec2 notches);

    /// Takes no frame, so that another finger can act in the same one.
    void Send(Engine::PointerPhase phase, Engine::Vec2 point);

private:
    void Touch(Engine::PointerPhase phase, Engine::Vec2 point);

    Driver& _driver;
    int _number;
};

void ScrollIntoView(const Engine::SceneObject& object);

/// Whether a press at this point would go to the object.
bool IsReachableAt(const Engine::SceneObject& object, Engine::Vec2 point);

Engine::Vec2 CenterOf(const Target& target);

} // namespace Playtest

#pragma once

#include "engine/ports/input.hpp"
#include "engine/reactive/subject.hpp"

#include <map>

namespace Engine {

/// The module that takes in the input port's events at the start of each frame and hands them on. Every finger that
/// goes down ends with exactly one `Up` or `Cancel`.
class InputEvents final {
public:
    explicit InputEvents(std::shared_ptr<IInput> input);

    Observable<PointerEvent> Pointer() const { return _pointer; }
    Observable<WheelEvent> Wheel() const { return _wheel; }
    Observable<WindowEvent> Window() const { return _window; }

private:
    void Handle(const PointerEvent& event);
    void Handle(const WheelEvent& event);
    void Handle(WindowEvent event);
    void CancelFingers();

    std::shared_ptr<IInput> _input;
    Subject<PointerEvent> _pointer;
    Subject<WheelEvent> _wheel;
    Subject<WindowEvent> _window;
    /// Where each finger that is down was last seen.
    std::map<int, Vec2> _fingers;
    Subscription _inputPhase;
};

} // namespace Engine

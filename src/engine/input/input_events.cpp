/*
 * Drains the input port during the frame loop's input phase and sends each event to the stream for
 * its type. Pointer events first pass a table of the fingers that are down, which drops or adds
 * events so that listeners see well-formed touches.
 */
#include "engine/input/input_events.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/time/frame_loop.hpp"

namespace Engine {

InputEvents::InputEvents(std::shared_ptr<IInput> input) : _input(std::move(input))
{
    _inputPhase = Runtime::Get<FrameLoop>().On(Phase::Input, [this] {
        while (const auto event = _input->Poll()) {
            std::visit([this](const auto& specific) { Handle(specific); }, *event);
        }
    });
}

void InputEvents::Handle(const PointerEvent& event)
{
    const auto held = _fingers.find(event.finger);
    if (event.phase == PointerPhase::Down) {
        // A second `Down` without an `Up` first cancels the old touch, at its last known position.
        if (held != _fingers.end()) {
            _pointer.Emit({PointerPhase::Cancel, event.finger, held->second});
        }
        _fingers[event.finger] = event.position;
    } else if (held == _fingers.end()) {
        // After a loss of focus has cancelled a finger, its late `Move` or `Up` ends here.
        return;
    } else if (event.phase == PointerPhase::Move) {
        held->second = event.position;
    } else {
        _fingers.erase(held);
    }
    _pointer.Emit(event);
}

void InputEvents::Handle(const WheelEvent& event)
{
    _wheel.Emit(event);
}

void InputEvents::Handle(WindowEvent event)
{
    if (event == WindowEvent::FocusLost || event == WindowEvent::Minimised) {
        CancelFingers();
    }
    _window.Emit(event);
}

void InputEvents::CancelFingers()
{
    // The table is emptied before any listener runs, so a nested call finds no finger to cancel
    // twice.
    for (const auto& [finger, position] : std::exchange(_fingers, {})) {
        _pointer.Emit({PointerPhase::Cancel, finger, position});
    }
}

} // namespace Engine

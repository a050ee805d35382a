#pragma once

#include "engine/core/function_ref.hpp"
#include "engine/ports/input.hpp"
#include "engine/ui/input/pointer_handler.hpp"

#include <vector>

namespace Engine {

/// The first handler at or above an object that `accepts`.
Ref<PointerHandler> FindHandler(Ref<SceneObject> from, FunctionRef<bool(PointerHandler&)> accepts);

/// The module that follows each finger from down to up and turns it into a press, a tap or a drag. Handlers may do
/// anything while they are called, even cancel the touch that called them.
class PointerDispatcher final {
public:
    PointerDispatcher();
    PointerDispatcher(const PointerDispatcher&) = delete;

    Vec2 Position() const { return _position; }
    void CancelAll();

private:
    struct Touch {
        Pointer pointer;
        /// What it came down on.
        Ref<SceneObject> origin;
        Ref<PointerHandler> pressed;
        Ref<PointerHandler> dragged;
    };

    void Handle(const PointerEvent& event);
    void Handle(const WheelEvent& event) const;
    void Press(int finger);
    void Move(int finger);
    void Lift(int finger);
    void End(int finger);
    void DropUnresponsive();
    Touch* Find(int finger);

    std::vector<Touch> _touches;
    Vec2 _position{0.0F};
    std::vector<Subscription> _subscriptions;
};

} // namespace Engine

/*
 * Turns pointer and wheel events into calls on the scene's handlers. Press records a touch for a
 * finger that lands on a handler, Move may turn it into a drag, and Lift makes it a tap if the
 * finger comes up over the same handler. End closes a touch, whether it was lifted, cancelled or
 * became a drag. A touch holds a pressed handler, a dragged one or neither. The list is brought up
 * to date before a handler is told, because that handler may call back and change it.
 */
#include "engine/ui/input/pointer_dispatcher.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/time/frame_loop.hpp"
#include "engine/input/input_events.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/input/event_system.hpp"
#include "engine/ui/viewport.hpp"

#include <algorithm>

namespace Engine {

// Walks from the object up through its parents and stops at the first handler accepted. The test
// may also act: the wheel passes OnWheel here, so a handler that refuses the notches leaves them
// to one further up.
Ref<PointerHandler> FindHandler(Ref<SceneObject> from, FunctionRef<bool(PointerHandler&)> accepts)
{
    for (; from; from = from->Parent()) {
        if (auto handler = from->GetComponent<PointerHandler>(); handler && accepts(*handler)) {
            return handler;
        }
    }
    return {};
}

PointerDispatcher::PointerDispatcher()
{
    // Looking once in each input phase catches a handler that stops responding while its finger
    // sends no events.
    _subscriptions.push_back(Runtime::Get<FrameLoop>().On(Phase::Input, [this] { DropUnresponsive(); }));
    if (const auto* input = Runtime::Find<InputEvents>()) {
        const auto handle = [this](const auto& event) { Handle(event); };
        _subscriptions.push_back(input->Pointer().Subscribe(handle));
        _subscriptions.push_back(input->Wheel().Subscribe(handle));
    }
}

void PointerDispatcher::CancelAll()
{
    // The list is looked at afresh each time round, since a handler told by End may itself remove
    // touches.
    while (!_touches.empty()) {
        End(_touches.back().pointer.finger);
    }
}

void PointerDispatcher::Handle(const PointerEvent& event)
{
    // A cancel is dealt with before the position is stored, so the last real place of a finger
    // remains.
    if (event.phase == PointerPhase::Cancel) {
        End(event.finger);
        return;
    }
    _position = Runtime::Get<Viewport>().ToCanvas(event.position);
    if (event.phase == PointerPhase::Down) {
        Press(event.finger);
        return;
    }
    // Lifting counts as a last move first. If that move starts a drag, the press is gone and no
    // tap follows.
    Move(event.finger);
    if (event.phase == PointerPhase::Up) {
        Lift(event.finger);
    }
}

void PointerDispatcher::Handle(const WheelEvent& event) const
{
    if (EventSystem::Current()) {
        FindHandler(EventSystem::HitTest(Runtime::Get<Viewport>().ToCanvas(event.position)).object,
                    [&](PointerHandler& handler) { return handler.Responds() && handler.OnWheel(event.notches); });
    }
}

void PointerDispatcher::Press(int finger)
{
    const Hit hit = EventSystem::Current() ? EventSystem::HitTest(_position) : Hit();
    if (!hit.handler) {
        return;
    }
    // An interceptor keeps the press from the control that was hit. The touch then starts at the
    // interceptor's object, so the search for a drag in Move passes over everything below it.
    const Ref<PointerHandler> interceptor =
        FindHandler(hit.object, [](PointerHandler& handler) { return handler.Responds() && handler.InterceptPress(); });
    const Pointer pointer{finger, _position, _position};
    const bool presses = !interceptor && hit.handler->Responds();
    _touches.push_back({pointer, interceptor ? interceptor->Object() : hit.object, presses ? hit.handler : nullptr});
    if (presses) {
        hit.handler->OnPress(pointer);
    }
}

void PointerDispatcher::Move(int finger)
{
    Touch* touch = Find(finger);
    if (!touch || touch->pointer.position == _position) {
        return;
    }
    touch->pointer.position = _position;
    // A copy is needed, as End removes the touch that the pointer leads to.
    const Pointer pointer = touch->pointer;
    if (!touch->dragged) {
        const Ref<PointerHandler> taker = FindHandler(
            touch->origin, [&](PointerHandler& handler) { return handler.Responds() && handler.WantsDrag(pointer); });
        if (!taker) {
            return;
        }
        // The pressed control is released before the drag begins, and the new touch has no pressed
        // handler, so lifting the finger cannot tap it.
        End(finger);
        _touches.push_back({.pointer = pointer, .dragged = taker});
        taker->OnBeginDrag(pointer);
    }
    // The touch is looked up again because OnBeginDrag may have ended it, for example by
    // cancelling all presses.
    if (touch = Find(finger); touch && touch->dragged && touch->dragged->Responds()) {
        touch->dragged->OnDrag(pointer);
    }
}

void PointerDispatcher::Lift(int finger)
{
    const Touch* touch = Find(finger);
    // Kept before End drops the touch. End calls OnRelease, so a handler hears of the release
    // before the tap.
    const Ref<PointerHandler> pressed = touch ? touch->pressed : nullptr;
    End(finger);
    // Asked after the release, which may have changed what responds or lies under the finger. A
    // finger that slid onto another control taps neither.
    if (pressed && pressed->Responds() && EventSystem::HitTest(_position).handler == pressed) {
        pressed->OnTap();
    }
}

void PointerDispatcher::End(int finger)
{
    const Touch* found = Find(finger);
    if (!found) {
        return;
    }
    // Copied because erasing leaves `found` invalid, and the handlers are told only once the touch
    // is off the list.
    const Touch touch = *found;
    _touches.erase(_touches.begin() + (found - _touches.data()));
    if (touch.pressed) {
        touch.pressed->OnRelease();
    }
    if (touch.dragged) {
        touch.dragged->OnEndDrag();
    }
}

// A press is lost for good once its handler has stopped responding, even if that is back before the finger is lifted.
// The finger may still become a drag.
void PointerDispatcher::DropUnresponsive()
{
    // Goes by index and reads the size each time, as the calls below may add or remove touches and
    // an iterator would not survive that.
    for (std::size_t i = 0; i < _touches.size(); ++i) {
        Touch& touch = _touches[i];
        if (touch.pressed && !touch.pressed->Responds()) {
            std::exchange(touch.pressed, nullptr)->OnRelease();
        } else if (touch.dragged && !touch.dragged->Responds()) {
            // The field is emptied before the call, so End cannot report the same drag's end
            // twice. The touch itself stays, and a later move may find a new taker.
            std::exchange(touch.dragged, nullptr)->OnEndDrag();
        }
    }
}

// The result points into the list and holds only until a touch is added or removed.
PointerDispatcher::Touch* PointerDispatcher::Find(int finger)
{
    const auto touch = std::ranges::find(_touches, finger, [](const Touch& each) { return each.pointer.finger; });
    return touch != _touches.end() ? &*touch : nullptr;
}

} // namespace Engine

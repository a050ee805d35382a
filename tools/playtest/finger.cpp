/*
 * Turns taps, drags and wheel turns into events on the driver's input queue, changing canvas units
 * to pixels on the way. Touch sends one event and runs a frame so that the game can take it in,
 * while Send leaves the frame to the caller. Only a tap on a target scrolls it into view and
 * hit-tests the point first; drags and taps at a bare point go wherever they land.
 */
#include "playtest/finger.hpp"

#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/input/event_system.hpp"
#include "engine/ui/viewport.hpp"
#include "playtest/driver.hpp"
#include "playtest/target.hpp"

#include <fmt/core.h>

namespace Playtest {

using namespace Engine;

namespace {

// A fifth of a second: 60 / 5 = 12 frames.
constexpr int DragFrames = Driver::FramesPerSecond / 5;

Vec2 ToPixels(Vec2 point)
{
    return Runtime::Get<Viewport>().ToPixels(point);
}

/// A control must take the press itself. Anything else may leave it to one of its parts, or to the control that it is
/// a part of.
bool Reaches(const Hit& hit, const SceneObject& object)
{
    if (const auto control = object.GetComponent<PointerHandler>()) {
        return hit.handler == control || hit.object.Get() == &object;
    }
    // A ScrollView does not count as the control around the object, or a press on any other part
    // of the same list would pass as reaching it.
    return hit.object->IsWithin(object) ||
           (hit.handler && !hit.handler.As<ScrollView>() && object.IsWithin(hit.handler->Object()));
}

void RequireReachable(const SceneObject& object, Vec2 point)
{
    if (!EventSystem::Current()) {
        throw std::runtime_error("no EventSystem is running, so nothing would take the press");
    }
    if (!IsReachableAt(object, point)) {
        const Hit hit = EventSystem::HitTest(point);
        throw std::runtime_error(fmt::format("{} would take the press at {:.0f},{:.0f} that is meant for {}",
                                             hit.object ? PathOf(*hit.object) : "nothing", point.x, point.y,
                                             PathOf(object)));
    }
}

} // namespace

Finger::Finger(Driver& driver, int number) : _driver(driver), _number(number)
{
    _driver.RequireInForeground();
}

void Finger::TapAt(Vec2 point)
{
    Touch(PointerPhase::Down, point);
    Touch(PointerPhase::Up, point);
}

void Finger::Tap(const Target& target)
{
    const Ref<SceneObject> object = target.Object();
    ScrollIntoView(*object);
    // Read after the scrolling, which can move the object. The point that is checked is also the
    // one that is tapped.
    const Vec2 center = object->Transform().WorldBounds().Center();
    RequireReachable(*object, center);
    TapAt(center);
}

void Finger::Drag(Vec2 from, Vec2 offset, Seconds rest)
{
    Touch(PointerPhase::Down, from);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        // Frame 1 covers a twelfth of the way and frame 12 all of it. Without the cast the
        // division would be in whole numbers and give 0 until the last frame.
        Touch(PointerPhase::Move, from + offset * (static_cast<float>(frame) / DragFrames));
    }
    // A rest of zero runs no frame, so the lift follows straight after the last move.
    _driver.RunFor(rest);
    Touch(PointerPhase::Up, from + offset);
}

void Finger::TurnWheel(Vec2 point, Vec2 notches)
{
    _driver.Input().Push(WheelEvent{ToPixels(point), notches});
    _driver.RunFrame();
}

void Finger::Send(PointerPhase phase, Vec2 point)
{
    _driver.Input().Push(PointerEvent{phase, _number, ToPixels(point)});
}

void Finger::Touch(PointerPhase phase, Vec2 point)
{
    Send(phase, point);
    _driver.RunFrame();
}

void ScrollIntoView(const SceneObject& object)
{
    // Goes on through all ancestors from the inside out, as scroll views can be nested. A view
    // whose content does not hold the object is left alone.
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        if (const auto view = above->GetComponent<ScrollView>(); view && object.IsWithin(view->Content())) {
            view->ScrollIntoView(object);
        }
    }
}

bool IsReachableAt(const SceneObject& object, Vec2 point)
{
    const Hit hit = EventSystem::HitTest(point);
    return hit.object && Reaches(hit, object);
}

Vec2 CenterOf(const Target& target)
{
    return target.Object()->Transform().WorldBounds().Center();
}

} // namespace Playtest

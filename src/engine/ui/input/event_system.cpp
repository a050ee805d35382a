/*
 * Keeps the running event systems in the order they were enabled and passes questions about
 * presses on to CanvasStack and PointerDispatcher. The first in the list is current. Presses are
 * cancelled when the list becomes empty, and also on loss of focus or a pause.
 */
#include "engine/ui/input/event_system.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/drawing/canvas_stack.hpp"
#include "engine/ui/input/pointer_dispatcher.hpp"

namespace Engine {
namespace {

struct RunningEventSystems {
    std::vector<Ref<EventSystem>> inOrder;
};

std::vector<Ref<EventSystem>>& Running()
{
    return Runtime::Get<RunningEventSystems>().inOrder;
}

} // namespace

ENGINE_REGISTER_COMPONENT(EventSystem);

Ref<EventSystem> EventSystem::Current()
{
    return Running().empty() ? nullptr : Running().front();
}

Vec2 EventSystem::PointerPosition()
{
    return Runtime::Get<PointerDispatcher>().Position();
}

Hit EventSystem::HitTest(Vec2 point)
{
    const Ref<SceneObject> object = Runtime::Get<CanvasStack>().HitTest(point);
    // An enabled handler is named even if it does not respond at present, so a press on it is not
    // passed to a control further up.
    return {object, FindHandler(object, [](PointerHandler& handler) { return handler.IsEnabled(); })};
}

void EventSystem::CancelPresses()
{
    Runtime::Get<PointerDispatcher>().CancelAll();
}

void EventSystem::OnEnable()
{
    Running().emplace_back(*this);
}

void EventSystem::OnDisable()
{
    // The rest keep their order, so when the current one leaves, the next oldest takes over and
    // presses go on.
    std::erase(Running(), Ref<EventSystem>(*this));
    if (Running().empty()) {
        CancelPresses();
    }
}

void EventSystem::OnApplicationFocus(bool focused)
{
    if (!focused) {
        CancelPresses();
    }
}

void EventSystem::OnApplicationPause(bool paused)
{
    // A pause counts as losing focus; resuming, like regaining focus, needs no action.
    OnApplicationFocus(!paused);
}

} // namespace Engine

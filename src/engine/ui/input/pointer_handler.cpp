/*
 * Decides whether a handler may answer fingers at all and which points count as a hit on it.
 */
#include "engine/ui/input/pointer_handler.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/ui/canvas_group.hpp"

namespace Engine {

void PointerHandler::SetInteractable(bool interactable)
{
    if (std::exchange(_interactable, interactable) != interactable) {
        OnInteractableChanged();
    }
}

bool PointerHandler::Responds() const
{
    if (!_interactable || !IsActiveAndEnabled()) {
        return false;
    }
    // The walk starts at the handler's own object, so a group there counts too. A disabled group
    // is passed over.
    for (const SceneObject* object = &Object(); object; object = object->Parent().Get()) {
        const auto group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return true;
}

Rect PointerHandler::TouchArea() const
{
    // With a margin of 10 on each side, a 100 by 50 object answers from -10, -10 over 120 by 70.
    return {-_touchMargin.Start(), Transform().Size() + _touchMargin.Total()};
}

bool PointerHandler::Covers(Vec2 point) const
{
    return TouchArea().Contains(Transform().WorldToLocal(point));
}

} // namespace Engine

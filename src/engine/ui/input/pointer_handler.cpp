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
    for (const SceneObject* object = &Object(); object; object = object->Parent().Get()) {
        const auto group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return true;
}

bool PointerHandler::Covers(Vec2 point) const
{
    const Rect area{-_touchMargin.Start(), Transform().Size() + _touchMargin.Total()};
    return area.Contains(Transform().WorldToLocal(point));
}

} // namespace Engine

/*
 * Finds the sorting order in effect by climbing from canvas to canvas until one has its own, and
 * notes a tree change when an order is set to something new.
 */
#include "engine/ui/canvas.hpp"

#include "engine/scene/component_type.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Canvas);

int Canvas::SortingOrder() const
{
    if (_sortingOrder) {
        return *_sortingOrder;
    }
    // Starts at the parent, so that the canvas does not find itself.
    const Ref<SceneObject>& parent = Object().Parent();
    const Ref<Canvas> outer = parent ? parent->GetComponentInParents<Canvas>() : nullptr;
    return outer ? outer->SortingOrder() : 0;
}

void Canvas::SetSortingOrder(int order)
{
    // Setting 0 for the first time counts as a change, since an empty optional differs from any
    // number.
    if (std::exchange(_sortingOrder, order) != order) {
        Object().NoteTreeChange();
    }
}

void Canvas::OnAssembled()
{
    if (!Object().Parent() && Transform().Size() == Vec2(0.0F)) {
        Transform().SetAnchors(Vec2(0.0F), Vec2(1.0F));
    }
}

} // namespace Engine

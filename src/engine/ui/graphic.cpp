#include "engine/ui/graphic.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"

#include <utility>

namespace Engine {

void Graphic::SetTakesPresses(bool takesPresses)
{
    // Hit tests look only at what takes presses, and learn of a change like of any other change to the tree.
    if (std::exchange(_takesPresses, takesPresses) != takesPresses) {
        Object().NoteTreeChange();
    }
}

Rect Graphic::Area() const
{
    return {Vec2(0.0F), Transform().Size()};
}

} // namespace Engine

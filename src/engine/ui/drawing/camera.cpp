/*
 * Draws a scene subtree again inside the area of a graphic. RawImage passes on its brush and area,
 * and Camera maps its own rectangle onto that area before CanvasStack walks the tree.
 */
#include "engine/ui/drawing/camera.hpp"

#include "engine/graphics/draw_list.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/drawing/canvas_stack.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Camera);
ENGINE_REGISTER_COMPONENT(RawImage);

void Camera::Render(DrawList& list, const Brush& brush, const Rect& area)
{
    const Rect view = Transform().WorldBounds();
    // A nested call returns here before it has a subscription, so the flag is cleared only when
    // the outer call ends.
    if (view.IsEmpty() || std::exchange(_isRendering, true)) {
        return;
    }
    const Subscription rendered([this] { _isRendering = false; });
    const Vec2 scale = area.size / view.size;
    // A view at x 100, 200 wide, shown in an area at 0, 400 wide, gets scale 2 and shift -200, so
    // 100 lands on 0 and 300 on 400.
    const Affine viewToArea = Affine::Compose(area.position - view.position * scale, 0, scale);
    CanvasStack::DrawTree(list, Object(), {.clip = view, .tint = brush.color}, brush.transform * viewToArea);
}

void RawImage::Draw(DrawList& list, const Brush& brush)
{
    if (_camera) {
        _camera->Render(list, brush, Area());
    }
}

} // namespace Engine

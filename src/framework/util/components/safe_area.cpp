/*
 * Turns the viewport's safe rectangle into anchors, which are fractions of its size.
 */
#include "framework/util/components/safe_area.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/viewport.hpp"

namespace Quorbel::Util::Velt::UI {

ENGINE_REGISTER_COMPONENT(SafeArea);

void SafeArea::ApplySafeArea()
{
    const auto& viewport = Engine::Runtime::Get<Engine::Viewport>();
    const Engine::Rect area = viewport.SafeArea();
    // An area that begins at 100 in a viewport 2000 high gives 0.05.
    const Engine::Vec2 min = area.position / viewport.Size();
    const Engine::Vec2 max = (area.position + area.size) / viewport.Size();
    // Called every frame, so the anchors are written only on a change.
    if (min != _min || max != _max) {
        _min = min;
        _max = max;
        Transform().SetAnchors(min, max);
    }
}

} // namespace Quorbel::Util::Velt::UI

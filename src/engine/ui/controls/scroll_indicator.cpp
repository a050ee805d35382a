/*
 * After each update, sizes and places the handle from the scroll view's vertical position and the
 * share of the content that is shown.
 */
#include "engine/ui/controls/scroll_indicator.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/scroll_view.hpp"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_COMPONENT(ScrollIndicator);

void ScrollIndicator::LateUpdate()
{
    constexpr float ShortestHandle = 0.12F;
    // Content stretched past an edge gives a value outside 0 to 1, which would push the handle out
    // of its parent.
    const float scrolled = std::clamp(_view->NormalizedPosition().y, 0.0F, 1.0F);
    const float whole = _view->Content().Transform().Size().y;
    const float shown = _view->Content().Parent()->Transform().Size().y;
    _handle->SetActive(whole > shown);
    if (whole > shown) {
        const float length = std::max(shown / whole, ShortestHandle);
        // With 200 of 1000 shown the length is 0.2, so the top runs from 0 to 0.8 and the handle's
        // end meets 1 at the bottom.
        const float top = scrolled * (1 - length);
        _handle->Transform().SetAnchors({0, top}, {1, top + length});
    }
}

} // namespace Engine

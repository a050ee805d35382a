#pragma once

#include "engine/scene/component.hpp"

namespace Engine {

class ScrollView;

/// Shows how far down a scroll view is, by anchoring `_handle` within its parent. The handle hides while all fits.
class ScrollIndicator final : public Component {
private:
    void LateUpdate() override;

    Ref<ScrollView> _view;
    Ref<SceneObject> _handle;

    ENGINE_FIELDS(ScrollIndicator, (), _view, _handle)
};

} // namespace Engine

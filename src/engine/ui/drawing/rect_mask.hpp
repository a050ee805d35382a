#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/drawing/appearance.hpp"

namespace Engine {

/// Nothing at or below its object is drawn or pressed outside the upright rectangle around that object.
class RectMask final : public Component, public IAppearanceModifier {
private:
    void Modify(Appearance& appearance) const override;

    ENGINE_FIELDS(RectMask, (Component), )
};

} // namespace Engine

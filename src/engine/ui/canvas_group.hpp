#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/drawing/appearance.hpp"

namespace Engine {

/// Fades, disables or lets presses through everything at and below its object. Nested groups combine. Opacity has no
/// effect on presses: a group that has faded out still takes them until it is told not to.
class CanvasGroup final : public Component, public IAppearanceModifier {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

    /// When false, the controls below keep their look and swallow presses, but do not act.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// When false, presses go through to whatever lies behind.
    bool TakesPresses() const { return _takesPresses; }
    void SetTakesPresses(bool takesPresses) { _takesPresses = takesPresses; }

private:
    void Modify(Appearance& appearance) const override;

    float _alpha = 1.0F;
    bool _interactable = true;
    bool _takesPresses = true;

    ENGINE_FIELDS(CanvasGroup, (Component), _alpha, _interactable, _takesPresses)
};

} // namespace Engine

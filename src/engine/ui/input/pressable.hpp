#pragma once

#include "engine/core/time/duration.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/reactive/subject.hpp"
#include "engine/ui/drawing/appearance.hpp"
#include "engine/ui/input/pointer_handler.hpp"

namespace Engine {

class Image;
class Label;

/// The look that buttons and toggles share. They squash under a finger and spring back; that is only drawn, so it
/// neither moves the edge under the finger nor fights a tween of the scale. One that is not interactable shows
/// `_disabledSprite` on its image, or is tinted as a whole when it has none.
class Pressable : public PointerHandler, public IAppearanceModifier {
public:
    bool IsPressed() const { return _fingers > 0; }

    /// True when the first finger comes down on it, and false when the last has gone, with a click or without.
    Observable<bool> OnPressedChanged() const { return _pressedChanged; }

protected:
    void Awake() override { OnInteractableChanged(); }

private:
    void Modify(Appearance& appearance) const override;
    void OnInteractableChanged() override;
    void OnPress(const Pointer& pointer) override;
    void OnRelease() override;

    void NotePressedChange();

    /// 0 at rest and 1 when fully pressed; the spring swings it a little below 0.
    float Squash() const;

    Vec2 _pressedScale{0.95F, 0.9F};
    /// Its own object's when left out.
    OptionalRef<Image> _image;
    Sprite _disabledSprite;
    Color _disabledTint{0.72F, 0.7F, 0.76F, 0.7F};
    OptionalRef<Label> _label;
    std::optional<Color> _disabledLabelColor;

    int _fingers = 0;
    std::optional<TimeSpan> _changedAt;
    Subject<bool> _pressedChanged;

    ENGINE_FIELDS(Pressable, (PointerHandler), _pressedScale, _image, _disabledSprite, _disabledTint, _label,
                  _disabledLabelColor)
};

} // namespace Engine

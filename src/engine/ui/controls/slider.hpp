#pragma once

#include "engine/reactive/subject.hpp"
#include "engine/ui/input/pointer_handler.hpp"

namespace Engine {

class Image;

/// A value that a finger sets from left to right. The handle travels across its parent and `_fill` is filled as far.
/// One that is not interactable serves as a progress bar.
class Slider final : public PointerHandler {
public:
    float Value() const { return _value; }

    /// Kept within the range.
    void SetValue(float value);
    void SetRange(float min, float max);

    /// Every change, whether by a finger or by code.
    Observable<float> OnValueChanged() const { return _changed; }

private:
    void Validate() override;
    void OnPress(const Pointer& pointer) override { OnDrag(pointer); }
    bool WantsDrag(const Pointer&) const override { return true; }
    void OnDrag(const Pointer& pointer) override;

    void Show() const;

    float _value = 0.0F;
    float _min = 0.0F;
    float _max = 1.0F;
    OptionalRef<Image> _fill;
    OptionalRef<SceneObject> _handle;

    Subject<float> _changed;

    ENGINE_FIELDS(Slider, (PointerHandler), _value, _min, _max, _fill, _handle)
};

} // namespace Engine

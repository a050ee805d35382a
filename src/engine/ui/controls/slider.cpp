/*
 * Keeps a value within its range and shows it by the fill and the handle. Finger, code and
 * validation all go through SetValue, which updates the display each time but emits only on a
 * change.
 */
#include "engine/ui/controls/slider.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_COMPONENT(Slider);

void Slider::SetValue(float value)
{
    // Written so that a value that is not a number fails the comparison and becomes the minimum.
    value = value > _min ? std::min(value, _max) : _min;
    const bool changed = std::exchange(_value, value) != value;
    Show();
    if (changed) {
        _changed.Emit(value);
    }
}

void Slider::SetRange(float min, float max)
{
    if (max < min) {
        throw std::invalid_argument("A slider's maximum is below its minimum");
    }
    _min = min;
    _max = max;
    // Fits the value to the new range: 8 in a range of 0 to 5 becomes 5 and is emitted as a
    // change.
    SetValue(_value);
}

void Slider::Validate()
{
    SetRange(_min, _max);
}

void Slider::OnDrag(const Pointer& pointer)
{
    const RectTransform& track = _handle ? _handle->Parent()->Transform() : Transform();
    // A finger beyond the track gives a value outside the range, which SetValue brings back.
    SetValue(std::lerp(_min, _max, track.WorldToLocal(pointer.position).x / track.Size().x));
}

void Slider::Show() const
{
    // An empty range would divide by zero, so it shows as 0.
    const float share = _max > _min ? (_value - _min) / (_max - _min) : 0.0F;
    if (_fill) {
        _fill->SetFillAmount(share);
    }
    if (_handle) {
        RectTransform& handle = _handle->Transform();
        handle.SetAnchors({share, handle.AnchorMin().y}, {share, handle.AnchorMax().y});
    }
}

} // namespace Engine

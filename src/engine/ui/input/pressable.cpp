/*
 * Draws the squash of a pressed control from a finger count and one time stamp. `OnPress` and
 * `OnRelease` keep the count, and only its steps between 0 and 1 stamp the time and tell the
 * subscribers. `Modify` asks `Squash` for the amount at that moment, so nothing has to be advanced
 * each frame.
 */
#include "engine/ui/input/pressable.hpp"

#include "engine/core/time/time.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

#include <cmath>

namespace Engine {
namespace {

// Rates are per second.
constexpr float PressRate = 45.0F;
constexpr float SpringDamping = 11.0F;
constexpr float SpringFrequency = 26.0F;
constexpr float SpringSeconds = 0.5F;

} // namespace

void Pressable::Modify(Appearance& appearance) const
{
    if (!IsInteractable() && !_disabledSprite) {
        appearance.tint = appearance.tint * _disabledTint;
    }
    if (const float squash = Squash(); squash != 0.0F) {
        // Half a squash turns a `_pressedScale` of 0.95 by 0.9 into 0.975 by 0.95.
        const Vec2 scale = 1.0F + (_pressedScale - 1.0F) * squash;
        const Vec2 center = Transform().WorldBounds().Center();
        // The offset puts back what scaling moves, so the center stays in place.
        appearance.distortion = appearance.distortion * Affine::Compose(center - center * scale, 0.0F, scale);
    }
}

void Pressable::OnInteractableChanged()
{
    if (const Ref<Image> image = _image ? _image : Object().GetComponent<Image>()) {
        image->SetOverrideSprite(IsInteractable() ? Sprite() : _disabledSprite);
    }
    if (_label) {
        _label->SetOverrideColor(IsInteractable() ? std::nullopt : _disabledLabelColor);
    }
}

void Pressable::OnPress(const Pointer&)
{
    // A second finger neither restarts the squash nor emits again.
    if (++_fingers == 1) {
        NotePressedChange();
    }
}

void Pressable::OnRelease()
{
    if (--_fingers == 0) {
        NotePressedChange();
    }
}

void Pressable::NotePressedChange()
{
    _changedAt = Time::SinceStart(Timeline::Real);
    _pressedChanged.Emit(IsPressed());
}

float Pressable::Squash() const
{
    if (!_changedAt) {
        return 0.0F;
    }
    const auto seconds = static_cast<float>(Seconds(Time::SinceStart(Timeline::Real) - *_changedAt).count());
    if (IsPressed()) {
        // Half of it shows in the very frame of the press.
        return 1.0F - 0.5F * std::exp(-PressRate * seconds);
    }
    // The swing first crosses 0 after about 0.06 seconds. At the cutoff its strength is down to
    // about 0.004, so the jump to 0 does not show.
    return seconds < SpringSeconds ? std::exp(-SpringDamping * seconds) * std::cos(SpringFrequency * seconds) : 0.0F;
}

} // namespace Engine

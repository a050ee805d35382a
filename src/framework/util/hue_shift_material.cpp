/*
 * Turns the hue of images by repainting their sprites and caching the copies. A new hue, a
 * non-zero hue on waking, or a sprite found changed in LateUpdate leads to Apply, which turns an
 * image's plain and override sprites through a slot each. The slot keeps the unturned source
 * beside the copy shown, so a later hue starts from the source and turns do not add up. The cache
 * rounds the hue to a step and paints only when it has no copy for that sprite and step.
 */
#include "framework/util/hue_shift_material.hpp"

#include "engine/scene/component_type.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace Brindlework {
namespace {

/// Whole steps of a turn, from 0 to `Steps` - 1.
int StepOf(float hue)
{
    // Any hue folds into one turn: -0.25 becomes 0.75.
    const float turns = hue - std::floor(hue);
    const int step = static_cast<int>(std::lround(turns * HueShiftedSprites::Steps));
    // A hue just under a whole turn can round up to `Steps`, which is step 0 again.
    return step % HueShiftedSprites::Steps;
}

std::uint8_t Channel(float value)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

Engine::Bitmap HueShiftedSprites::Shift(Engine::Bitmap picture, float hue)
{
    // A rotation about (1, 1, 1). It is linear, so premultiplied colours turn as plain ones do.
    const float angle = hue * 2.0F * std::numbers::pi_v<float>;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle) / std::sqrt(3.0F);
    const float third = (1.0F - cosine) / 3.0F;
    // The three weights add up to 1, so greys keep their value. At a third of a turn they are 0, 1
    // and 0, and pure red becomes pure green.
    const float same = cosine + third;
    const float ahead = third + sine;
    const float behind = third - sine;
    // The fourth byte of each pixel is left as it is.
    for (std::size_t i = 0; i + 3 < picture.pixels.size(); i += Engine::Bitmap::BytesPerPixel) {
        const float r = picture.pixels[i];
        const float g = picture.pixels[i + 1];
        const float b = picture.pixels[i + 2];
        picture.pixels[i] = Channel(same * r + behind * g + ahead * b);
        picture.pixels[i + 1] = Channel(ahead * r + same * g + behind * b);
        picture.pixels[i + 2] = Channel(behind * r + ahead * g + same * b);
    }
    return picture;
}

bool HueShiftedSprites::Key::operator<(const Key& other) const
{
    // Ownership is compared first, so sprites with equal addresses but different owners get
    // separate entries.
    if (owner.owner_before(other.owner)) {
        return true;
    }
    if (other.owner.owner_before(owner)) {
        return false;
    }
    return std::tie(address, step) < std::tie(other.address, other.step);
}

Engine::Sprite HueShiftedSprites::Get(const Engine::Sprite& sprite, float hue)
{
    const int step = StepOf(hue);
    if (!sprite || step == 0) {
        return sprite;
    }
    Key key{sprite.Owner(), sprite.Address(), step};
    if (const auto found = _sprites.find(key); found != _sprites.end()) {
        return found->second.sprite;
    }
    // Painted from the step and not from the caller's hue, so every hue that shares a key gets the
    // same picture.
    const float turns = static_cast<float>(step) / Steps;
    Engine::Bitmap picture = Shift(sprite.ReadPixels(), turns);
    const std::size_t bytes = picture.pixels.size();
    Engine::Sprite shifted = sprite.Repainted(fmt::format("{}#hue{}", key.address, step), std::move(picture));
    // Drops the copies made first; a cache hit does not renew a copy's age. `_age` must hold
    // exactly the keys of `_sprites`, since the lookup is used unchecked. A picture larger than
    // the whole capacity empties the cache and is still stored.
    while (!_age.empty() && _bytes + bytes > CapacityBytes) {
        const auto oldest = _sprites.find(_age.front());
        _bytes -= oldest->second.bytes;
        _sprites.erase(oldest);
        _age.pop_front();
    }
    _sprites.emplace(key, Copy{shifted, bytes});
    _bytes += bytes;
    // The key is moved only here, after the map has taken its own copy.
    _age.push_back(std::move(key));
    return shifted;
}

Engine::Sprite HueShiftMaterial::Slot::Turn(const Engine::Sprite& current, float hue)
{
    if (IsStale(current)) {
        source = current;
    }
    shown = HueShiftedSprites::Current().Get(source, hue);
    return shown;
}

void HueShiftMaterial::Awake()
{
    if (_currentHue != 0.0F) {
        SetCurrentHue(_currentHue);
    }
}

void HueShiftMaterial::LateUpdate()
{
    if (IsStale(_renderer, _rendererTarget) || (IsSecondImageOwn() && IsStale(_shapeRenderer, _shapeTarget))) {
        SetCurrentHue(_currentHue);
    }
}

void HueShiftMaterial::SetCurrentHue(float hue)
{
    _currentHue = hue;
    Apply(_renderer, _rendererTarget, hue);
    if (IsSecondImageOwn()) {
        Apply(_shapeRenderer, _shapeTarget, hue);
    }
}

bool HueShiftMaterial::IsSecondImageOwn() const
{
    // Turned twice, the copy would be taken for a new sprite and turned again at every write.
    return _shapeRenderer.Get() != _renderer.Get();
}

bool HueShiftMaterial::IsStale(const OptionalRef<Engine::Image>& image, const Target& target)
{
    return image &&
           (target.sprite.IsStale(image->GetSprite()) || target.overrideSprite.IsStale(image->OverrideSprite()));
}

void HueShiftMaterial::Apply(const OptionalRef<Engine::Image>& image, Target& target, float hue)
{
    if (!image) {
        return;
    }
    // Written only when it differs, so an image that already shows the right sprite is left
    // untouched.
    if (Engine::Sprite shown = target.sprite.Turn(image->GetSprite(), hue); shown != image->GetSprite()) {
        image->SetSprite(std::move(shown));
    }
    if (Engine::Sprite shown = target.overrideSprite.Turn(image->OverrideSprite(), hue);
        shown != image->OverrideSprite()) {
        image->SetOverrideSprite(std::move(shown));
    }
}

ENGINE_REGISTER_COMPONENT(HueShiftMaterial);

} // namespace Brindlework

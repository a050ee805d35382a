#include "framework/util/hue_shift_material.hpp"

#include "engine/scene/component_type.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Brindlework {
namespace {

/// Whole steps of a turn, from 0 to `Steps` - 1.
int StepOf(float hue)
{
    const float turns = hue - std::floor(hue);
    const int step = static_cast<int>(std::lround(turns * HueShiftedSprites::Steps));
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
    const float same = cosine + third;
    const float ahead = third + sine;
    const float behind = third - sine;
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

Engine::Sprite HueShiftedSprites::Get(const Engine::Sprite& sprite, float hue)
{
    const int step = StepOf(hue);
    if (!sprite || step == 0) {
        return sprite;
    }
    Key key{sprite.Address(), step};
    if (const auto found = _sprites.find(key); found != _sprites.end()) {
        return found->second;
    }
    const float turns = static_cast<float>(step) / Steps;
    Engine::Sprite shifted =
        sprite.Repainted(fmt::format("{}#hue{}", key.first, step), Shift(sprite.ReadPixels(), turns));
    if (_age.size() >= Capacity) {
        _sprites.erase(_age.front());
        _age.pop_front();
    }
    _sprites.emplace(key, shifted);
    _age.push_back(std::move(key));
    return shifted;
}

void HueShiftMaterial::Awake()
{
    if (_currentHue != 0.0F) {
        SetCurrentHue(_currentHue);
    }
}

void HueShiftMaterial::SetCurrentHue(float hue)
{
    _currentHue = hue;
    Apply(_renderer, _rendererTarget, hue);
    Apply(_shapeRenderer, _shapeTarget, hue);
}

void HueShiftMaterial::Apply(const OptionalRef<Engine::Image>& image, Target& target, float hue)
{
    if (!image) {
        return;
    }
    if (image->GetSprite() != target.shown) {
        target.source = image->GetSprite();
    }
    target.shown = HueShiftedSprites::Current().Get(target.source, hue);
    image->SetSprite(target.shown);
}

ENGINE_REGISTER_COMPONENT(HueShiftMaterial);

} // namespace Brindlework

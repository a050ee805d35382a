#pragma once

#include "engine/graphics/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/image.hpp"
#include "framework/prelude.hpp"

#include <deque>
#include <map>
#include <string>
#include <utility>

namespace Brindlework {

/// Copies of sprites with their hue turned. Drawing can only multiply a picture's colours, which never turns a red into
/// a green, so a shifted sprite is painted anew, once, and kept for whoever asks next. Hues are told apart to 1/256
/// of a turn; the oldest copies go when more than `Capacity` are kept.
class HueShiftedSprites final {
public:
    static constexpr std::size_t Capacity = 128;
    static constexpr int Steps = 256;

    static HueShiftedSprites& Current() { return Engine::Runtime::Get<HueShiftedSprites>(); }

    /// `hue` is in turns: 0.5 turns red to cyan, and 1 is the sprite itself, as 0 is. An empty sprite stays empty.
    Engine::Sprite Get(const Engine::Sprite& sprite, float hue);

    /// Turns the colour of each pixel about the grey axis, which keeps greys and the alpha as they are.
    static Engine::Bitmap Shift(Engine::Bitmap picture, float hue);

    std::size_t Count() const { return _sprites.size(); }

private:
    using Key = std::pair<std::string, int>;

    std::map<Key, Engine::Sprite> _sprites;
    std::deque<Key> _age;
};

/// Turns the hue of an image, and of a second one that draws a shape, by `CurrentHue` turns. Each keeps the sprite it
/// was given as the one to turn; a sprite set on it later by anybody else becomes the new one.
class HueShiftMaterial final : public Engine::Component {
public:
    float CurrentHue() const { return _currentHue; }
    /// Shows at once. With neither image set, the value is only kept.
    void SetCurrentHue(float hue);

private:
    struct Target {
        Engine::Sprite source;
        Engine::Sprite shown;
    };

    void Awake() override;
    static void Apply(const OptionalRef<Engine::Image>& image, Target& target, float hue);

    OptionalRef<Engine::Image> _renderer;
    OptionalRef<Engine::Image> _shapeRenderer;
    float _currentHue = 0.0F;
    Target _rendererTarget;
    Target _shapeTarget;

    ENGINE_FIELDS(HueShiftMaterial, (), _renderer, _shapeRenderer, _currentHue)
};

} // namespace Brindlework

#pragma once

#include "engine/graphics/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/image.hpp"
#include "framework/prelude.hpp"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Brindlework {

/// Copies of sprites with their hue turned. Drawing can only multiply a picture's colours, which never turns a red into
/// a green, so a shifted sprite is painted anew, once, and kept for whoever asks next. Hues are told apart to 1/256
/// of a turn; the oldest copies go when those kept hold more than `CapacityBytes` of pixels. A copy belongs to the
/// pixels it was painted from, so a picture provided again under the same address is painted afresh.
class HueShiftedSprites final {
public:
    static constexpr std::size_t CapacityBytes = std::size_t{16} << 20;
    static constexpr int Steps = 256;

    static HueShiftedSprites& Current() { return Engine::Runtime::Get<HueShiftedSprites>(); }

    /// `hue` is in turns: 0.5 turns red to cyan, and 1 is the sprite itself, as 0 is. An empty sprite stays empty.
    Engine::Sprite Get(const Engine::Sprite& sprite, float hue);

    /// Turns the colour of each pixel about the grey axis, which keeps greys and the alpha as they are.
    static Engine::Bitmap Shift(Engine::Bitmap picture, float hue);

    std::size_t Count() const { return _sprites.size(); }
    /// The pixels of the copies kept.
    std::size_t Bytes() const { return _bytes; }

private:
    struct Key {
        std::weak_ptr<const void> owner;
        std::string address;
        int step = 0;

        bool operator<(const Key& other) const;
    };
    struct Copy {
        Engine::Sprite sprite;
        std::size_t bytes = 0;
    };

    std::map<Key, Copy> _sprites;
    std::deque<Key> _age;
    std::size_t _bytes = 0;
};

/// Turns the hue of an image by `CurrentHue` turns, and that of a second image when one is given (a shape's outline,
/// say): the whole of each is turned. Naming one image twice turns it once. Whatever sprite an image comes to show is
/// turned, whoever set it: its sprite, and the override sprite of a disabled control.
class HueShiftMaterial final : public Engine::Component {
public:
    float CurrentHue() const { return _currentHue; }
    /// Shows at once. With neither image set, the value is only kept.
    void SetCurrentHue(float hue);

private:
    /// A sprite of an image: the one it was given, and the copy it shows in its place.
    struct Slot {
        Engine::Sprite source;
        Engine::Sprite shown;

        /// Whether the image shows another sprite than the one painted for it.
        bool IsStale(const Engine::Sprite& current) const { return current != shown; }
        Engine::Sprite Turn(const Engine::Sprite& current, float hue);
    };
    struct Target {
        Slot sprite;
        Slot overrideSprite;
    };

    void Awake() override;
    /// A sprite set since the last turn is turned before it is drawn.
    void LateUpdate() override;
    bool IsSecondImageOwn() const;
    static void Apply(const OptionalRef<Engine::Image>& image, Target& target, float hue);
    static bool IsStale(const OptionalRef<Engine::Image>& image, const Target& target);

    OptionalRef<Engine::Image> _renderer;
    OptionalRef<Engine::Image> _shapeRenderer;
    float _currentHue = 0.0F;
    Target _rendererTarget;
    Target _shapeTarget;

    ENGINE_FIELDS(HueShiftMaterial, (), _renderer, _shapeRenderer, _currentHue)
};

} // namespace Brindlework

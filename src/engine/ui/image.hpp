#pragma once

#include "engine/graphics/sprite.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout/layout.hpp"

namespace Engine {

/// `Stretch` keeps the corners of a nine-slice. `Fit` and `Cover` keep the sprite's shape: the first shows all of it,
/// the second fills the rectangle and crops the rest.
enum class ImageMode { Stretch, Fit, Cover, Tile };
ENGINE_ENUM(ImageMode, Stretch, Fit, Cover, Tile)

/// The way in which an image grows with its fill amount. The two round ones start at the top.
enum class FillDirection { Right, Left, Down, Up, Clockwise, CounterClockwise };
ENGINE_ENUM(FillDirection, Right, Left, Down, Up, Clockwise, CounterClockwise)

/// A sprite, or a plain colour when it has none. An object that was given no size takes that of the sprite, and goes on
/// doing so when the sprite changes; one that was given only a width or a height keeps the sprite's shape.
class Image final : public Graphic, public LayoutParticipant {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);

    /// Shown in place of the sprite until an empty one is set. Controls use it for their disabled look.
    void SetOverrideSprite(Sprite sprite) { _override = std::move(sprite); }
    const Sprite& OverrideSprite() const { return _override; }

    /// Gives the object the sprite's size.
    void SetNativeSize();

    void SetMode(ImageMode mode) { _mode = mode; }
    void SetFlip(bool horizontal, bool vertical);

    /// From 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    /// Where a tiled image's pattern starts, in tiles; a growing offset moves the pattern left and up.
    Vec2 TileOffset() const { return _tileOffset; }
    void SetTileOffset(Vec2 offset) { _tileOffset = offset; }

private:
    void Validate() override;
    void Draw(DrawList& list, const Brush& brush) override;
    std::optional<float> ContentSize(Axis axis) override;

    void TakeMissingSize();

    Sprite _sprite;
    ImageMode _mode = ImageMode::Stretch;
    /// The size of a nine-slice's corners, or of a tile, against the sprite's own.
    float _spriteScale = 1.0F;
    FillDirection _fill = FillDirection::Right;
    float _fillAmount = 1.0F;
    Vec2 _tileOffset{0.0F};
    bool _flipX = false;
    bool _flipY = false;
    bool _additive = false;

    Sprite _override;
    bool _hasNativeSize = false;

    ENGINE_FIELDS(Image, (Graphic), _sprite, _mode, _spriteScale, _fill, _fillAmount, _tileOffset, _flipX, _flipY,
                  _additive)
};

} // namespace Engine

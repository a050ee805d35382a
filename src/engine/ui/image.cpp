/*
 * Draws a sprite or a plain area, and lets the sprite give its object a size. Draw fits the area
 * to the mode, cuts it by the fill amount and hands the result to one of the sprite drawing
 * functions. The helpers work in fractions of a rectangle, so the same cut can be applied to the
 * area and to the part of the sprite shown in it. TakeMissingSize fills in sizes that were left at
 * zero and notes when the whole size came from the sprite, which SetSprite relies on.
 */
#include "engine/ui/image.hpp"

#include "engine/graphics/sprite_drawing.hpp"
#include "engine/scene/component_type.hpp"

#include <algorithm>

namespace Engine {
namespace {

const Rect Whole{Vec2(0.0F), Vec2(1.0F)};

/// The piece of a rectangle that is given in fractions of it.
Rect PartOf(const Rect& rect, const Rect& fractions)
{
    return {rect.position + rect.size * fractions.position, rect.size * fractions.size};
}

/// The fractions of a rectangle that hold the largest centred piece of the given shape.
Rect LargestOfShape(Vec2 shape, Vec2 within)
{
    // A 200 by 100 shape within 100 by 100 is scaled by 0.5 to 100 by 50. That gives the size (1,
    // 0.5) at position (0, 0.25).
    const Vec2 size = shape * std::min(within.x / shape.x, within.y / shape.y) / within;
    return {(1.0F - size) * 0.5F, size};
}

// The part grows away from a fixed edge: Left at 0.25 covers 0.75 to 1 across, and Down starts at
// the top. The default serves Right, as Draw deals with the round directions before it comes here.
Rect FilledPart(FillDirection direction, float amount)
{
    switch (direction) {
    case FillDirection::Left:
        return {{1.0F - amount, 0.0F}, {amount, 1.0F}};
    case FillDirection::Down:
        return {Vec2(0.0F), {1.0F, amount}};
    case FillDirection::Up:
        return {{0.0F, 1.0F - amount}, {1.0F, amount}};
    default:
        return {Vec2(0.0F), {amount, 1.0F}};
    }
}

/// A nine-slice that is filled along a side is never shorter than its two ends, which are drawn as large as the slice
/// would draw them. A little of it shows as a short whole shape, not as a squashed sliver.
Rect KeptWhole(const Rect& area, Rect part, FillDirection direction, const Sprite& sprite, float borderScale)
{
    const Axis along = direction == FillDirection::Right || direction == FillDirection::Left ? Horizontal : Vertical;
    const Axis across = Across(along);
    const Vec2 borders = sprite.Borders().Total();
    if (borders[across] > 0) {
        // With borders totalling 40 both ways and an area of 200 by 20, the scale drops from 1 to
        // 0.5, so the least length is 20. A fill of 0.05 would be 10 long and is widened to 20.
        borderScale = std::min(borderScale, area.size[across] / borders[across]);
    }
    const float least = std::min(borders[along] * borderScale, area.size[along]);
    if (part.size[along] < least) {
        // These two grow from the far edge, so the start moves back by the shortfall and that edge
        // stays put.
        if (direction == FillDirection::Left || direction == FillDirection::Up) {
            part.position[along] -= least - part.size[along];
        }
        part.size[along] = least;
    }
    return part;
}

Affine Mirror(Vec2 size, bool horizontal, bool vertical)
{
    const Vec2 flip(horizontal, vertical);
    // Flipping reverses an axis and shifts it by the full size, so the picture stays in its
    // rectangle: at width 100, x 30 goes to 70.
    return {{1.0F - 2.0F * flip.x, 0.0F}, {0.0F, 1.0F - 2.0F * flip.y}, size * flip};
}

} // namespace

ENGINE_REGISTER_COMPONENT(Image);

void Image::SetSprite(Sprite sprite)
{
    if (sprite == _sprite) {
        return;
    }
    // Checked before the sprite is replaced, as it compares with the old one. A size taken from
    // that sprite and unchanged since is reset to zero, which TakeMissingSize then fills; any
    // other size is kept.
    if (_hasNativeSize && Transform().SizeDelta() == _sprite.Size()) {
        Transform().SetSizeDelta(Vec2(0.0F));
    }
    _sprite = std::move(sprite);
    TakeMissingSize();
    // ContentSize follows the sprite, so layout may change even where the object's own size does
    // not.
    Transform().MarkLayoutStale();
}

void Image::SetNativeSize()
{
    Transform().SetSize(_sprite.Size());
}

void Image::SetFlip(bool horizontal, bool vertical)
{
    _flipX = horizontal;
    _flipY = vertical;
}

void Image::SetFillAmount(float amount)
{
    // Written so that the result of dividing zero by zero shows as empty.
    _fillAmount = amount > 0.0F ? std::min(amount, 1.0F) : 0.0F;
}

void Image::Validate()
{
    if (_spriteScale <= 0.0F) {
        throw std::invalid_argument("_spriteScale must be above zero");
    }
    // Passing the field through its own setter brings a value that did not come by way of it into
    // the range 0 to 1.
    SetFillAmount(_fillAmount);
    TakeMissingSize();
}

void Image::Draw(DrawList& list, const Brush& brush)
{
    Rect area = Area();
    if (area.IsEmpty() || _fillAmount <= 0.0F) {
        return;
    }
    // The override affects drawing alone. ContentSize and TakeMissingSize go on using `_sprite`.
    const Sprite& sprite = _override ? _override : _sprite;
    const ImageMode mode = sprite ? _mode : ImageMode::Stretch;
    const Brush own{brush.transform * Mirror(area.size, _flipX, _flipY), brush.color,
                    _additive ? BlendMode::Additive : BlendMode::Normal};
    if (mode == ImageMode::Fit) {
        area = PartOf(area, LargestOfShape(sprite.Size(), area.size));
    }

    if (_fill == FillDirection::Clockwise || _fill == FillDirection::CounterClockwise) {
        DrawSector(list, own, sprite, area, 0.0F, _fill == FillDirection::Clockwise ? _fillAmount : -_fillAmount);
        return;
    }
    const Rect filled = FilledPart(_fill, _fillAmount);
    if (mode == ImageMode::Tile) {
        // The size here counts tiles: an area 200 wide holds two of a 50 wide sprite at scale 2.
        // Area and tiles are cut by the same fractions, so the pattern keeps its scale as the fill
        // grows.
        const Rect tiles{_tileOffset, area.size / (sprite.Size() * _spriteScale)};
        DrawTiled(list, own, sprite, PartOf(area, filled), PartOf(tiles, filled));
    } else if (mode == ImageMode::Stretch && sprite.IsSliced()) {
        DrawSliced(list, own, sprite, KeptWhole(area, PartOf(area, filled), _fill, sprite, _spriteScale), _spriteScale);
    } else {
        // Cover crops the sprite, not the area: for a square area, a 200 by 100 sprite shows its
        // middle half, from 0.25 to 0.75 across.
        const Rect shown = mode == ImageMode::Cover ? LargestOfShape(area.size, sprite.Size()) : Whole;
        DrawSprite(list, own, sprite, PartOf(area, filled), PartOf(shown, filled));
    }
}

std::optional<float> Image::ContentSize(Axis axis)
{
    return _sprite ? std::optional(_sprite.Size()[axis]) : std::nullopt;
}

void Image::TakeMissingSize()
{
    RectTransform& rect = Transform();
    const Vec2 given = rect.SizeDelta();
    const Vec2 native = _sprite.Size();
    const auto isFixed = [&](Axis axis) { return rect.AnchorMin()[axis] == rect.AnchorMax()[axis]; };
    Vec2 size = given;
    for (const Axis axis : Axes) {
        if (_sprite && isFixed(axis) && given[axis] == 0.0F) {
            const Axis other = Across(axis);
            // With a 200 by 100 sprite, a given width of 50 and no height, the height becomes 100
            // * 50 / 200 = 25. A sliced sprite takes its native height of 100 instead.
            const bool keepsShape = isFixed(other) && given[other] != 0.0F && !_sprite.IsSliced();
            size[axis] = native[axis] * (keepsShape ? given[other] / native[other] : 1.0F);
        }
    }
    // A size that was given even in part is not marked, so a later sprite does not discard it.
    _hasNativeSize = given == Vec2(0.0F) && size == native;
    rect.SetSizeDelta(size);
}

} // namespace Engine

#pragma once

#include "engine/graphics/draw_list.hpp"
#include "engine/graphics/sprite.hpp"

/// The ways to fill an area with a sprite. An empty sprite draws the same shape in the brush's plain colour.
namespace Engine {

/// Stretches the sprite over the area. `part` picks a piece of it, in fractions of its size.
void DrawSprite(DrawList& list, const Brush& brush, const Sprite& sprite, const Rect& area,
                const Rect& part = {{0, 0}, {1, 1}});

/// Keeps the corners of a nine-slice at `borderScale` times their size, or smaller where the area has no room for them.
void DrawSliced(DrawList& list, const Brush& brush, const Sprite& sprite, const Rect& area, float borderScale = 1);

/// Repeats the sprite. `tiles` is the window onto the endless pattern, counted in tiles: moving it scrolls.
void DrawTiled(DrawList& list, const Brush& brush, const Sprite& sprite, const Rect& area, const Rect& tiles);

/// Draws a slice of the sprite around its centre, clockwise from the top. Both angles are in turns, and a negative
/// sweep runs the other way.
void DrawSector(DrawList& list, const Brush& brush, const Sprite& sprite, const Rect& area, float start, float sweep);

} // namespace Engine

#pragma once

#include "engine/core/math/color.hpp"
#include "engine/core/math/geometry.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

class DrawList;
struct Brush;

/// The base of everything that is drawn. A graphic shows while it is enabled on an active object: by the sorting order
/// of its canvas, then in tree order. Presses pass through it unless it is told to take them.
class Graphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// A press on its rectangle goes to the nearest control at or above it, and never to what lies behind.
    bool TakesPresses() const { return _takesPresses; }
    void SetTakesPresses(bool takesPresses);

protected:
    /// The object's rectangle in its own space.
    Rect Area() const;

private:
    friend class CanvasStack;

    /// The brush leads from the object's own space to the display, and its colour already holds `Tint` and the opacity
    /// of the groups above. Most frames of a scripted run are not drawn, so this must change no game state.
    virtual void Draw(DrawList& list, const Brush& brush) = 0;

    virtual Color Tint() const { return _color; }

    Color _color;
    bool _takesPresses = false;

    ENGINE_FIELDS(Graphic, (Component), _color, _takesPresses)
};

} // namespace Engine

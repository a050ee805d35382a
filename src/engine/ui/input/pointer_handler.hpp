#pragma once

#include "engine/core/math/geometry.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// A finger that is down, in canvas units.
struct Pointer {
    int finger = 0;
    Vec2 start{0.0F};
    Vec2 position{0.0F};
};

/// The base of whatever answers to fingers. It takes the presses on its own rectangle, with or without a graphic there,
/// and those on the graphics below it that take presses. Every `OnPress` is followed by one `OnRelease`, and every
/// `OnBeginDrag` by one `OnEndDrag`, unless the handler is destroyed first.
class PointerHandler : public Component {
public:
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    /// It is running and interactable, and so are the groups above it.
    bool Responds() const;

    /// Its rectangle grown by `_touchMargin`, in its own space.
    Rect TouchArea() const;

    /// Whether a point of the canvas is in that area.
    bool Covers(Vec2 point) const;

private:
    friend class PointerDispatcher;

    virtual void OnInteractableChanged() {}

    /// A finger came down here or on a handler below. Returning true keeps the press from that handler.
    virtual bool InterceptPress() { return false; }

    virtual void OnPress(const Pointer&) {}
    virtual void OnRelease() {}

    /// After `OnRelease`, when the finger was lifted over this handler and never became a drag.
    virtual void OnTap() {}

    /// Asked at each move, from the pressed handler upwards. The first to agree gets the drag, and the press ends.
    virtual bool WantsDrag(const Pointer&) const { return false; }
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag() {}

    /// Returning false passes the turn of the wheel upwards.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

    bool _interactable = true;
    Insets _touchMargin;

    ENGINE_FIELDS(PointerHandler, (Component), _interactable, _touchMargin)
};

} // namespace Engine

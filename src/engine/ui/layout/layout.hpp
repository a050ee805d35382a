#pragma once

#include "engine/core/subscription.hpp"

#include <array>
#include <optional>

namespace Engine {

class SceneObject;

/// Serves as the index into a `Vec2`.
enum Axis : int { Horizontal, Vertical };

constexpr std::array Axes{Horizontal, Vertical};

constexpr Axis Across(Axis axis)
{
    return axis == Horizontal ? Vertical : Horizontal;
}

/// A component that has a say in layout. All widths are settled before any height, from the root down, so a height may
/// depend on a width. When its answers change it calls `Transform().MarkLayoutStale()`; changes of size, of children
/// and of what is active or enabled are noticed without that.
class LayoutParticipant {
public:
    virtual ~LayoutParticipant() = default;

    /// The room that the children it places need. This counts before any `ContentSize` of the same object.
    virtual std::optional<float> ChildrenSize(Axis) { return std::nullopt; }

    /// The room that what it draws needs.
    virtual std::optional<float> ContentSize(Axis) { return std::nullopt; }

    /// Sets the size of its own object.
    virtual void FitSelf(Axis) {}

    virtual void PlaceChildren(Axis) {}
};

/// The module that lays out the loaded scenes, late in each frame. It visits only what has changed, and the ancestors
/// of that.
class Layout final {
public:
    Layout();
    Layout(const Layout&) = delete;

    /// Brings everything that is active up to date now.
    static void ForceAll();

    /// Brings an object and its tree up to date now, even while the object is inactive.
    static void Force(SceneObject& object);

    /// The room that an object's children or content need; 0 when it has neither.
    static float PreferredSize(const SceneObject& object, Axis axis);

    /// The size of an object once it has fitted itself.
    static float FittedSize(SceneObject& object, Axis axis);

private:
    static void Settle(SceneObject& object);
    static void RunPass(SceneObject& object, Axis axis);

    Subscription _phase;
};

} // namespace Engine

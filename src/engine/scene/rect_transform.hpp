#pragma once

#include "engine/core/math/geometry.hpp"

namespace Engine {

class Node;
class SceneObject;
struct ContentContext;

/// Where an object is: a rectangle anchored in its parent's, then scaled and rotated about its pivot.
///
/// Anchors and the pivot are fractions from the top left (0, 0) to the bottom right (1, 1). The size is the anchors'
/// share of the parent plus the size delta; the position is the pivot's offset from the matching point between the
/// anchors. Local space has its origin at the rectangle's top left; world space is in canvas units. Derived values are
/// worked out when asked for and kept until something above them changes.
class RectTransform final {
public:
    explicit RectTransform(SceneObject& owner) : _owner(owner) {}
    RectTransform(const RectTransform&) = delete;

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 Position() const { return _position; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    Vec2 Scale() const { return _scale; }
    float Rotation() const { return _rotation; }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot) { Reshape(_pivot, pivot); }
    void SetPosition(Vec2 position) { Change(_position, position); }
    void SetSizeDelta(Vec2 sizeDelta) { Reshape(_sizeDelta, sizeDelta); }
    void SetScale(Vec2 scale) { Change(_scale, scale); }
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    void SetRotation(float degrees) { Change(_rotation, degrees); }

    Vec2 Size() const;
    void SetSize(Vec2 size);

    /// Sets the width (axis 0) or the height (axis 1) alone.
    void SetLength(int axis, float length);

    /// For a scene's root, the size of the world.
    Vec2 ParentSize() const;

    /// The point of the parent that the position is measured from.
    Vec2 AnchorPoint() const;

    /// Keeps these distances from the anchors, on each axis that stretches.
    void SetMargins(const Insets& margins);

    Affine LocalToParent() const;
    const Affine& LocalToWorld() const;
    Vec2 WorldToLocal(Vec2 point) const { return LocalToWorld().Inverse().Apply(point); }
    Rect WorldBounds() const { return LocalToWorld().Bounds({Vec2(0.0F), Size()}); }

    /// Where the pivot is.
    Vec2 WorldPosition() const { return LocalToWorld().Apply(_pivot * Size()); }
    void SetWorldPosition(Vec2 position);

    /// Asks for this object, and so for its ancestors, to be laid out again.
    void MarkLayoutStale();
    bool IsLayoutStale() const { return _layoutStale || Size() != _laidOutSize; }

    void ReadFrom(const Node& node, const ContentContext& context);

private:
    friend class Layout;
    friend class SceneManager;
    friend class SceneObject;

    template <class T>
    void Change(T& field, T value)
    {
        if (field != value) {
            field = value;
            Invalidate();
        }
    }

    /// A change that layout must hear of.
    void Reshape(Vec2& field, Vec2 value);

    const RectTransform* Parent() const;
    void Invalidate();
    void Refresh() const;

    SceneObject& _owner;
    Vec2 _anchorMin{0.5F};
    Vec2 _anchorMax{0.5F};
    Vec2 _pivot{0.5F};
    Vec2 _position{0.0F};
    Vec2 _sizeDelta{0.0F};
    Vec2 _scale{1.0F};
    float _rotation = 0.0F;

    mutable Vec2 _size{0.0F};
    mutable Affine _localToWorld;
    mutable bool _stale = true;

    Vec2 _laidOutSize{0.0F};
    bool _layoutStale = true;
};

} // namespace Engine

/*
 * Computes rectangles from anchors, pivot, position and size delta, and reads those values from
 * content. Setters mark the transform and its descendants stale; `Size` and `LocalToWorld` then
 * refresh on demand, pulling the parent's values first. Layout staleness is a separate flag that
 * travels the other way, up to the ancestors.
 */
#include "engine/scene/rect_transform.hpp"

#include "engine/assets/content_reader.hpp"
#include "engine/scene/scene_manager.hpp"

namespace Engine {
namespace {

struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

const AnchorPreset AnchorPresets[] = {
    {"top-left", {0, 0}, {0, 0}},       {"top", {0.5, 0}, {0.5, 0}},        {"top-right", {1, 0}, {1, 0}},
    {"left", {0, 0.5}, {0, 0.5}},       {"center", {0.5, 0.5}, {0.5, 0.5}}, {"right", {1, 0.5}, {1, 0.5}},
    {"bottom-left", {0, 1}, {0, 1}},    {"bottom", {0.5, 1}, {0.5, 1}},     {"bottom-right", {1, 1}, {1, 1}},
    {"stretch", {0, 0}, {1, 1}},        {"stretch-top", {0, 0}, {1, 0}},    {"stretch-middle", {0, 0.5}, {1, 0.5}},
    {"stretch-bottom", {0, 1}, {1, 1}}, {"stretch-left", {0, 0}, {0, 1}},   {"stretch-center", {0.5, 0}, {0.5, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
};

/// A preset's name, or [min x, min y, max x, max y].
struct Anchors {
    Vec2 min{0.0F};
    Vec2 max{0.0F};

    void ReadFrom(const Node& node, const ContentContext& context)
    {
        if (node.IsList()) {
            const auto edges = ReadContent<Insets>(node, context);
            *this = {{edges.left, edges.top}, {edges.right, edges.bottom}};
            return;
        }
        std::string known;
        for (const AnchorPreset& preset : AnchorPresets) {
            if (preset.name == node.Text()) {
                *this = {preset.min, preset.max};
                return;
            }
            known.append(" ").append(preset.name);
        }
        Detail::FailUnknown(node, "anchor", known);
    }
};

// Each field may be absent, which leaves the transform's current value in place, save where an
// anchor or margins derive it.
struct RectDescription {
    std::optional<Anchors> anchor;
    std::optional<Vec2> pivot;
    std::optional<Vec2> position;
    std::optional<Vec2> size;
    std::optional<Insets> margins;
    std::optional<Vec2> scale;
    std::optional<float> rotation;

    ENGINE_FIELDS(RectDescription, (), anchor, pivot, position, size, margins, scale, rotation)
};

} // namespace

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    Reshape(_anchorMin, min);
    Reshape(_anchorMax, max);
}

Vec2 RectTransform::Size() const
{
    Refresh();
    return _size;
}

void RectTransform::SetSize(Vec2 size)
{
    // The inverse of the sum in `Refresh`: in a parent 800 wide with anchors 0 and 1, a width of
    // 600 is stored as -200.
    SetSizeDelta(size - ParentSize() * (_anchorMax - _anchorMin));
}

void RectTransform::SetLength(int axis, float length)
{
    Vec2 sizeDelta = _sizeDelta;
    sizeDelta[axis] = length - (ParentSize() * (_anchorMax - _anchorMin))[axis];
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetMargins(const Insets& margins)
{
    Vec2 position = _position;
    Vec2 sizeDelta = _sizeDelta;
    for (const int axis : {0, 1}) {
        // An axis whose anchors coincide keeps its position and size. On a stretched one, margins
        // of 10 and 30 with pivot 0.5 give a size delta of -40 and a position of 10 - 20 = -10.
        if (_anchorMin[axis] != _anchorMax[axis]) {
            sizeDelta[axis] = -margins.Total()[axis];
            position[axis] = margins.Start()[axis] + sizeDelta[axis] * _pivot[axis];
        }
    }
    SetPosition(position);
    SetSizeDelta(sizeDelta);
}

Affine RectTransform::LocalToParent() const
{
    Affine toParent = Affine::Compose(AnchorPoint() + _position, _rotation, _scale);
    // `Compose` puts the pivot at the origin; this shifts the origin to the top left corner,
    // through the same rotation and scale.
    toParent.origin = toParent.Apply(-_pivot * Size());
    return toParent;
}

const Affine& RectTransform::LocalToWorld() const
{
    Refresh();
    return _localToWorld;
}

void RectTransform::SetWorldPosition(Vec2 position)
{
    const RectTransform* parent = Parent();
    SetPosition((parent ? parent->WorldToLocal(position) : position) - AnchorPoint());
}

void RectTransform::MarkLayoutStale()
{
    for (SceneObject* object = &_owner; object; object = object->Parent().Get()) {
        object->Transform()._layoutStale = true;
    }
}

void RectTransform::ReadFrom(const Node& node, const ContentContext& context)
{
    const auto rect = ReadContent<RectDescription>(node, context);
    if (rect.anchor) {
        SetAnchors(rect.anchor->min, rect.anchor->max);
        // An anchor also picks the pivot, midway between its two points: (0, 0) for "top-left",
        // (0.5, 0.5) for "stretch". It must precede the margins, which are worked out from the
        // pivot.
        SetPivot((_anchorMin + _anchorMax) * 0.5F);
        SetMargins({});
    }
    SetPivot(rect.pivot.value_or(_pivot));
    SetPosition(rect.position.value_or(_position));
    SetSizeDelta(rect.size.value_or(_sizeDelta));
    SetScale(rect.scale.value_or(_scale));
    SetRotation(rect.rotation.value_or(_rotation));
    // Last, because margins depend on the final anchors and pivot; on stretched axes they override
    // the position and size given beside them.
    if (rect.margins) {
        SetMargins(*rect.margins);
    }
}

void RectTransform::Reshape(Vec2& field, Vec2 value)
{
    if (field != value) {
        Change(field, value);
        MarkLayoutStale();
    }
}

const RectTransform* RectTransform::Parent() const
{
    const SceneObject* parent = _owner.Parent().Get();
    return parent ? &parent->Transform() : nullptr;
}

Vec2 RectTransform::ParentSize() const
{
    const RectTransform* parent = Parent();
    return parent ? parent->Size() : Runtime::Get<SceneManager>().WorldSize();
}

Vec2 RectTransform::AnchorPoint() const
{
    // Anchors 0.25 and 0.75 with pivot 0.5 in a parent 800 wide give 800 * (0.25 + 0.5 * 0.5) =
    // 400.
    return ParentSize() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Invalidate()
{
    // Everything below a stale transform is stale already.
    if (!std::exchange(_stale, true)) {
        for (const auto& child : _owner.Children()) {
            child->Transform().Invalidate();
        }
    }
}

void RectTransform::Refresh() const
{
    // Cleared before the work, since `LocalToParent` asks for `Size`, which comes back here and
    // would otherwise recurse without end. For the same reason `_size` must be set before the
    // matrix is built.
    if (!std::exchange(_stale, false)) {
        return;
    }
    _size = ParentSize() * (_anchorMax - _anchorMin) + _sizeDelta;
    const RectTransform* parent = Parent();
    _localToWorld = parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

} // namespace Engine

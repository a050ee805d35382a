#pragma once

#include "engine/reactive/subject.hpp"
#include "engine/ui/drawing/appearance.hpp"
#include "engine/ui/input/pointer_handler.hpp"

namespace Engine {

/// What happens where the content ends: it stretches and springs back, it stops, or it goes on.
enum class ScrollEdges { Elastic, Clamped, Unrestricted };
ENGINE_ENUM(ScrollEdges, Elastic, Clamped, Unrestricted)

/// Moves `_content` within that object's parent, by drag, fling and mouse wheel, and clips to its own rectangle. The
/// content's position is the only state, so code may set it too. Content smaller than its parent rests where its pivot
/// says. A press during a fling stops the fling and presses nothing.
class ScrollView final : public PointerHandler, public IAppearanceModifier {
public:
    SceneObject& Content() const { return *_content; }

    /// (0, 0) shows the content's top left corner and (1, 1) its bottom right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    /// Moves at once, and no further than needed, until something within the content is in view.
    void ScrollIntoView(const SceneObject& target);

    /// Moves at once, as near as the edges allow.
    void CenterOn(const SceneObject& target);

    /// Of the content, in its parent's units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement();

    bool HasInertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }

    bool IsDragging() const { return _drag.has_value(); }

    /// Whether the content is still on the way that the mouse wheel sent it.
    bool IsWheeling() const { return _wheelTravel != Vec2(0.0F); }

    /// True when a drag begins and false when it ends.
    Observable<bool> OnDraggingChanged() const { return _draggingChanged; }

private:
    /// The positions of the content at which its edges meet the view's.
    struct Range {
        Vec2 min;
        Vec2 max;
    };

    struct Drag {
        /// From the finger to where the content would be if nothing held it back.
        Vec2 grip;
        Vec2 lastPosition;
    };

    void Validate() override;
    void OnDisable() override { StopMovement(); }
    void LateUpdate() override;
    void Modify(Appearance& appearance) const override;

    bool InterceptPress() override;
    bool WantsDrag(const Pointer& pointer) const override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag() override;
    bool OnWheel(Vec2 notches) override;

    RectTransform& View() const;
    Rect BoundsInView(const SceneObject& target) const;
    Range Limits() const;
    Vec2 Overshoot(Vec2 position) const;
    Vec2 FreeAxes() const { return {_horizontal, _vertical}; }
    void MoveTo(Vec2 position);
    void JumpBy(Vec2 offset);
    void Coast(float seconds);

    Ref<SceneObject> _content;
    bool _horizontal = false;
    bool _vertical = true;
    ScrollEdges _edges = ScrollEdges::Elastic;
    bool _inertia = true;
    /// The share of a fling's speed that is left after a second.
    float _decelerationRate = 0.135F;
    /// How far a notch of the wheel moves the content.
    float _wheelStep = 160.0F;
    /// How many steps a notch counts for, at the most, while the wheel is spun fast.
    int _wheelBoost = 1;
    bool _clips = true;

    std::optional<Drag> _drag;
    Vec2 _velocity{0.0F};
    Vec2 _wheelTravel{0.0F};
    /// The recent notches, each counting for less as it ages.
    float _wheelPace = 0.0F;
    Subject<bool> _draggingChanged;

    ENGINE_FIELDS(ScrollView, (PointerHandler), _content, _horizontal, _vertical, _edges, _inertia, _decelerationRate,
                  _wheelStep, _wheelBoost, _clips)
};

} // namespace Engine

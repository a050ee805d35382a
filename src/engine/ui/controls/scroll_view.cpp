/*
 * Moves the content by drag, by coasting and by jumps from code, all of which end in MoveTo.
 * During a drag the finger sets the position and LateUpdate only measures the speed; afterwards
 * Coast carries that speed on, springs back from the edges and works off what is left of the
 * wheel's travel. Jumps clear speed and wheel travel first. Limits and Overshoot work out the
 * edges afresh from the current sizes, so nothing about them is stored.
 */
#include "engine/ui/controls/scroll_view.hpp"

#include "engine/core/time/time.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/layout/layout.hpp"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// How far a finger may wander, in canvas units, and still mean a press.
constexpr float DragThreshold = 24.0F;

/// How far the content can be pulled past an edge.
constexpr float LongestStretch = 320.0F;
constexpr float RestingDistance = 0.25F;

// In units a second.
constexpr float RestingSpeed = 8.0F;
constexpr float FlingSpeed = 250.0F;
constexpr float TopSpeed = 9000.0F;

// How fast each of these dies away, per second.
constexpr float VelocityMemory = 25.0F;
constexpr float SpringRate = 16.0F;
constexpr float WheelRate = 18.0F;
constexpr float WheelMemory = 4.0F;

/// The pace that adds a step to each notch.
constexpr float PacePerStep = 0.6F;

float Largest(Vec2 vector)
{
    return std::max(std::abs(vector.x), std::abs(vector.y));
}

/// How far past an edge the content shows when it is pulled that far.
Vec2 Stretch(Vec2 pull)
{
    return pull * LongestStretch / (glm::abs(pull) + LongestStretch);
}

// The inverse of Stretch: a pull of 320 shows as 160, and 160 gives 320 again. The lower bound of
// 1 keeps the divisor above zero when the content is already 320 or more past the edge.
Vec2 PullFor(Vec2 stretch)
{
    return stretch * LongestStretch / glm::max(LongestStretch - glm::abs(stretch), 1.0F);
}

/// One step of a critically damped spring, exact for any length of frame. Returns how far it moved.
float SpringBack(float overshoot, float& velocity, float seconds)
{
    const float decay = std::exp(-SpringRate * seconds);
    const float drive = velocity + SpringRate * overshoot;
    // From rest at an overshoot of 100, after 1/16 second: the decay is about 0.368, the drive
    // 1600, and 200 * 0.368 leaves about 73.6, so the content moves by about -26.4.
    const float left = (overshoot + drive * seconds) * decay;
    velocity = (velocity - SpringRate * drive * seconds) * decay;
    // The decay alone never quite arrives, so the last bit is covered at once. Both must be small,
    // because content that passes the edge at speed is also close to it for a moment.
    if (std::abs(left) < RestingDistance && std::abs(velocity) < RestingSpeed) {
        velocity = 0.0F;
        return -overshoot;
    }
    return left - overshoot;
}

} // namespace

ENGINE_REGISTER_COMPONENT(ScrollView);

Vec2 ScrollView::NormalizedPosition() const
{
    // The limits depend on the content's size, so a pending layout has to be settled first.
    Layout::Force(*_content);
    const Range range = Limits();
    const Vec2 travel = range.max - range.min;
    // The maximum is where the content's start is in view. With limits of -600 and 0, a position
    // of -150 gives 150 / 600 = 0.25. While stretched, the result lies outside 0 to 1.
    const Vec2 scrolled = range.max - _content->Transform().Position();
    return {travel.x > 0.0F ? scrolled.x / travel.x : 0.0F, travel.y > 0.0F ? scrolled.y / travel.y : 0.0F};
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    Layout::Force(*_content);
    const Range range = Limits();
    JumpBy(glm::mix(range.max, range.min, position) - _content->Transform().Position());
}

void ScrollView::ScrollIntoView(const SceneObject& target)
{
    const Rect bounds = BoundsInView(target);
    const Vec2 startToEdge = -bounds.position;
    const Vec2 endToEdge = View().Size() - bounds.End();
    // Zero clamped between the two offsets is the smallest move that will do. In a view of 400, a
    // target from 500 to 600 gives -500 and -200, so the content moves by -200; one from 100 to
    // 200 gives -100 and 200, so it stays.
    JumpBy(glm::clamp(Vec2(0.0F), glm::min(startToEdge, endToEdge), glm::max(startToEdge, endToEdge)));
}

void ScrollView::CenterOn(const SceneObject& target)
{
    const Rect bounds = BoundsInView(target);
    JumpBy(View().Size() * 0.5F - bounds.Center());
}

void ScrollView::StopMovement()
{
    _velocity = _wheelTravel = Vec2(0.0F);
}

void ScrollView::Validate()
{
    // The content's parent serves as the view, so it has to be the scroll view's object or
    // something below it.
    if (_content.Get() == &Object() || !_content->IsWithin(Object())) {
        throw std::invalid_argument("_content must lie below the scroll view");
    }
}

void ScrollView::LateUpdate()
{
    const float seconds = Time::DeltaSeconds(Timeline::Real);
    if (seconds <= 0.0F) {
        return;
    }
    if (!_drag) {
        Coast(seconds);
        return;
    }
    const Vec2 position = _content->Transform().Position();
    const Vec2 latest = (position - std::exchange(_drag->lastPosition, position)) / seconds;
    // Blends the latest speed with the earlier ones, whose weight is about 0.66 at 60 frames a
    // second. A finger that rests before it lifts thus lets the speed die away, and no fling
    // follows.
    _velocity = glm::clamp(glm::mix(latest, _velocity, std::exp(-VelocityMemory * seconds)), -TopSpeed, TopSpeed);
}

void ScrollView::Modify(Appearance& appearance) const
{
    if (_clips) {
        appearance.ClipTo(Transform().WorldBounds());
    }
}

bool ScrollView::InterceptPress()
{
    // Has to be read before StopMovement clears the speed. Slower drifting is stopped as well, but
    // then the press is not intercepted.
    const bool wasFlung = !_drag && Largest(_velocity) > FlingSpeed;
    StopMovement();
    return wasFlung;
}

bool ScrollView::WantsDrag(const Pointer& pointer) const
{
    // Movement along a locked axis does not count, and a second finger cannot start a drag while
    // one is under way.
    return !_drag && Largest((pointer.position - pointer.start) * FreeAxes()) > DragThreshold;
}

void ScrollView::OnBeginDrag(const Pointer& pointer)
{
    StopMovement();
    const Vec2 position = _content->Transform().Position();
    const Vec2 overshoot = Overshoot(position);
    // The grip refers to the position before stretching, so content caught while springing back
    // does not jump. It is taken from where the press began, so the way to the threshold is not
    // lost.
    _drag = Drag{position - overshoot + PullFor(overshoot) - View().WorldToLocal(pointer.start), position};
    _draggingChanged.Emit(true);
}

void ScrollView::OnDrag(const Pointer& pointer)
{
    const Vec2 wanted = View().WorldToLocal(pointer.position) + _drag.value().grip;
    const Vec2 pull = Overshoot(wanted);
    // `wanted - pull` is the nearest position within the edges. Unrestricted edges give no pull,
    // so there the content follows the finger exactly.
    MoveTo(wanted - pull + (_edges == ScrollEdges::Elastic ? Stretch(pull) : Vec2(0.0F)));
}

void ScrollView::OnEndDrag()
{
    _drag.reset();
    _draggingChanged.Emit(false);
}

bool ScrollView::OnWheel(Vec2 notches)
{
    // Lets an ordinary vertical wheel move a view that does not scroll vertically.
    if (!_vertical && notches.x == 0.0F) {
        notches.x = notches.y;
    }
    notches *= FreeAxes();
    _velocity = Vec2(0.0F);
    // A pace of 1.3 gives 1 + floor(2.17) = 3 steps if the boost allows as many. This notch raises
    // the pace only afterwards, so it counts towards the next one.
    const float steps = std::min(1.0F + std::floor(_wheelPace / PacePerStep), static_cast<float>(_wheelBoost));
    _wheelTravel += notches * steps * _wheelStep;
    _wheelPace += Largest(notches);
    return notches != Vec2(0.0F);
}

RectTransform& ScrollView::View() const
{
    return _content->Parent()->Transform();
}

Rect ScrollView::BoundsInView(const SceneObject& target) const
{
    Layout::Force(*_content);
    // Not by way of the world: a panel that has yet to pop up has no size there.
    Affine toView;
    // The target must lie below the view, as the climb ends nowhere else.
    for (const SceneObject* object = &target; &object->Transform() != &View(); object = &*object->Parent()) {
        toView = object->Transform().LocalToParent() * toView;
    }
    return toView.Bounds({Vec2(0.0F), target.Transform().Size()});
}

ScrollView::Range ScrollView::Limits() const
{
    const RectTransform& content = _content->Transform();
    const Vec2 size = content.Size() * content.Scale();
    const Vec2 spare = View().Size() - size;
    // A position is the pivot's distance from the anchor point. Where the content is smaller, both
    // limits coincide: 200 within 400 at a pivot of 0.5 puts the pivot at 200, the middle. Where
    // it is larger, the minimum lies lower by the excess.
    const Vec2 max = content.Pivot() * (size + glm::max(spare, 0.0F)) - content.AnchorPoint();
    return {max + glm::min(spare, 0.0F), max};
}

Vec2 ScrollView::Overshoot(Vec2 position) const
{
    if (_edges == ScrollEdges::Unrestricted) {
        return Vec2(0.0F);
    }
    const Range range = Limits();
    // Signed: negative below the minimum, positive above the maximum, and zero on a locked axis.
    return (position - glm::clamp(position, range.min, range.max)) * FreeAxes();
}

void ScrollView::MoveTo(Vec2 position)
{
    RectTransform& content = _content->Transform();
    for (const Axis axis : Axes) {
        // From a position that is not a number, no drag could bring the content back.
        if (FreeAxes()[axis] == 0.0F || !std::isfinite(position[axis])) {
            position[axis] = content.Position()[axis];
        }
    }
    content.SetPosition(position);
}

void ScrollView::JumpBy(Vec2 offset)
{
    StopMovement();
    const Vec2 position = _content->Transform().Position() + offset;
    // Takes the overshoot off, so a jump never leaves the content stretched, even with elastic
    // edges.
    MoveTo(position - Overshoot(position));
}

void ScrollView::Coast(float seconds)
{
    // The edges must be those of what the content holds now.
    if (_content->Transform().IsLayoutStale()) {
        Layout::Force(*_content);
    }
    Vec2 position = _content->Transform().Position();
    const Vec2 overshoot = Overshoot(position);
    for (const Axis axis : Axes) {
        float& velocity = _velocity[axis];
        if (overshoot[axis] != 0.0F && _edges == ScrollEdges::Elastic) {
            position[axis] += SpringBack(overshoot[axis], velocity, seconds);
        } else if (_inertia && std::abs(velocity) > RestingSpeed) {
            // The power makes the result independent of the frame rate: at 0.135 a second, half a
            // second leaves about 0.367.
            velocity *= std::pow(_decelerationRate, seconds);
            position[axis] += velocity * seconds;
        } else {
            velocity = 0.0F;
        }
    }

    _wheelPace *= std::exp(-WheelMemory * seconds);
    const bool isWheeling = IsWheeling();
    if (isWheeling) {
        // The last unit is taken whole, so that the travel becomes exactly zero and IsWheeling
        // turns false.
        const float share = Largest(_wheelTravel) < 1.0F ? 1.0F : 1.0F - std::exp(-WheelRate * seconds);
        position += _wheelTravel * share;
        _wheelTravel *= 1.0F - share;
    }
    // The wheel stops at the edges even when they are elastic, and speed is dropped only on the
    // axis that ran into one.
    if (isWheeling || _edges == ScrollEdges::Clamped) {
        const Vec2 excess = Overshoot(position);
        position -= excess;
        _velocity *= Vec2(excess.x == 0.0F, excess.y == 0.0F);
    }
    MoveTo(position);
}

} // namespace Engine

/*
 * Applies one object's keys by building a complete pose and then writing only the properties that
 * have keys. Bind must run first: it finds the components and stores the rest pose that Apply
 * builds upon and Rest restores. Both end in Show, which uses the bound components without testing
 * them, relying on Bind to have thrown if one was lacking.
 */
#include "engine/animation/animation_track.hpp"

#include "engine/animation/animated_number.hpp"
#include "engine/core/type_name.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"

namespace Engine {
namespace {

/// The component that a row of keys drives; empty when there are no keys.
template <class T, class Value>
Ref<T> DrivenBy(const Keyframes<Value>& keys, const SceneObject& object)
{
    if (!keys) {
        return {};
    }
    const Ref<T> component = object.GetComponent<T>();
    if (!component) {
        throw std::invalid_argument("'" + object.Name() + "' has no " + TypeName<T>());
    }
    return component;
}

/// For values that jump from key to key.
template <class Value>
const Value& Held(const Keyframes<Value>& keys, Seconds time, const Value& rest)
{
    // Before the first key this gives the rest value, whereas Sample already gives the first
    // key's. The result refers into the keys or to `rest`, so it must not outlive them.
    const auto* key = keys.Latest(time);
    return key ? key->value : rest;
}

} // namespace

void AnimationTrack::Bind()
{
    _group = DrivenBy<CanvasGroup>(alpha, *object);
    _image = DrivenBy<Image>(sprite, *object);
    _numbered = DrivenBy<IAnimatedNumber>(number, *object);
    const RectTransform& transform = object->Transform();
    // Read after the components are found. The fallbacks stand for properties without keys, which
    // Show does not write.
    _rest = {
        .position = transform.Position(),
        .rotation = transform.Rotation(),
        .scale = transform.Scale(),
        .alpha = _group ? _group->Alpha() : 1,
        .sprite = _image ? _image->GetSprite() : Sprite(),
        .number = _numbered ? _numbered->Number() : 0,
    };
}

Seconds AnimationTrack::End() const
{
    return std::max({move.End(), rotate.End(), scale.End(), alpha.End(), sprite.End(), number.End()});
}

void AnimationTrack::Apply(Seconds time) const
{
    // Offsets add and scales multiply: a rest scale of 2 under a key of 1.5 shows as 3. Alpha,
    // sprite and number replace the rest value outright.
    Show({
        .position = _rest.position + move.Sample(time, Vec2(0.0F)),
        .rotation = _rest.rotation + rotate.Sample(time, 0),
        .scale = _rest.scale * scale.Sample(time, Vec2(1.0F)),
        .alpha = alpha.Sample(time, _rest.alpha),
        .sprite = Held(sprite, time, _rest.sprite),
        .number = Held(number, time, _rest.number),
    });
}

void AnimationTrack::Rest() const
{
    Show(_rest);
}

void AnimationTrack::Show(const Pose& pose) const
{
    if (!object) {
        return;
    }
    if (move) {
        object->Transform().SetPosition(pose.position);
    }
    if (rotate) {
        object->Transform().SetRotation(pose.rotation);
    }
    if (scale) {
        object->Transform().SetScale(pose.scale);
    }
    if (alpha) {
        _group->SetAlpha(pose.alpha);
    }
    if (sprite) {
        _image->SetSprite(pose.sprite);
    }
    if (number) {
        _numbered->SetNumber(pose.number);
    }
}

} // namespace Engine

#include "engine/animation/animation_track.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"

namespace Engine {

void AnimationTrack::Bind()
{
    _group = object->GetComponent<CanvasGroup>();
    _image = object->GetComponent<Image>();
    if ((alpha && !_group) || (sprite && !_image)) {
        throw std::invalid_argument("'" + object->Name() + "' has no " + (alpha && !_group ? "CanvasGroup" : "Image"));
    }
    const RectTransform& transform = object->Transform();
    _rest = {transform.Position(), transform.Rotation(), transform.Scale(), _group ? _group->Alpha() : 1,
             _image ? _image->GetSprite() : Sprite()};
}

Seconds AnimationTrack::End() const
{
    return std::max({move.End(), rotate.End(), scale.End(), alpha.End(), sprite.End()});
}

void AnimationTrack::Apply(Seconds time) const
{
    const auto* picture = sprite.Latest(time);
    Show({
        .position = _rest.position + move.Sample(time, Vec2(0.0F)),
        .rotation = _rest.rotation + rotate.Sample(time, 0),
        .scale = _rest.scale * scale.Sample(time, Vec2(1.0F)),
        .alpha = alpha.Sample(time, _rest.alpha),
        .sprite = picture ? picture->value : _rest.sprite,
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
}

} // namespace Engine

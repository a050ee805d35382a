/*
 * Puts a `Skeleton` into a scene as a component. `Validate` checks the fields and builds the
 * figure, which `Update` and `Draw` then use; `Figure` throws if called before that.
 */
#include "engine/skeleton/skeleton_animation.hpp"

#include "engine/core/time/time.hpp"
#include "engine/graphics/sprite_drawing.hpp"
#include "engine/scene/component_type.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::RequireAnimation(std::string_view name) const
{
    // Checked here too, because other components may call this before this one's own `Validate`
    // has run.
    RequireData();
    if (!name.empty()) {
        _data->GetClip(name);
    }
}

void SkeletonAnimation::Validate()
{
    RequireData();
    if (_speed < 0.0F || _startTime < Seconds::zero()) {
        throw std::invalid_argument("_speed and _startTime cannot be negative");
    }
    Skin outfit;
    for (const std::string& name : _skins) {
        outfit.Add(_data->GetSkin(name));
    }
    // The outfit is gathered first, so an unknown skin throws before any existing figure is
    // replaced.
    _figure.emplace(_data).SetSkin(std::move(outfit));
    for (const OpeningAnimation& animation : _animations) {
        // Of two opening animations on one track, the later replaces the earlier.
        Tracks().Play(animation.track, animation.name, {.loop = animation.loop});
    }
    Tracks().Advance(_startTime);
}

void SkeletonAnimation::Update()
{
    Tracks().Advance(Seconds(Time::Delta()) * _speed);
}

void SkeletonAnimation::Draw(DrawList& list, const Brush& brush)
{
    // Moves the skeleton's origin to the pivot: a pivot of (0.5, 0) in a 100 by 200 area gives an
    // offset of (50, 0).
    const Affine toDisplay = brush.transform * Affine{.origin = Transform().Pivot() * Area().size};
    Figure().ForEachPiece([&](const SkeletonPiece& piece) {
        const Attachment& attachment = piece.attachment;
        DrawSprite(list, {toDisplay * piece.transform, brush.color * piece.color, brush.blend}, attachment.sprite,
                   {attachment.position, attachment.sprite.Size()});
    });
}

void SkeletonAnimation::RequireData() const
{
    if (!_data) {
        throw std::invalid_argument("SkeletonAnimation._data is not set");
    }
}

} // namespace Engine

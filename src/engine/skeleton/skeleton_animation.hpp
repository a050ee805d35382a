#pragma once

#include "engine/skeleton/skeleton.hpp"
#include "engine/ui/graphic.hpp"

namespace Engine {

/// An animation that a figure is playing when its scene opens.
struct OpeningAnimation {
    int track = 0;
    std::string name;
    bool loop = true;

    ENGINE_FIELDS(OpeningAnimation, (), track, name, loop)
};

/// A figure in a scene, standing on its object's pivot. Its tracks follow game time while it is enabled, and it is
/// posed only in frames that are drawn. It can be dressed and told what to play as soon as its scene has been read.
class SkeletonAnimation final : public Graphic {
public:
    Skeleton& Figure() { return _figure.value(); }
    AnimationTracks& Tracks() { return Figure().Tracks(); }

    /// Throws unless the skeleton has the animation; an empty name, which stands for none, passes. It is meant for the
    /// `Validate` of components whose fields name animations.
    void RequireAnimation(std::string_view name) const;

private:
    void Validate() override;
    void Update() override;
    void Draw(DrawList& list, const Brush& brush) override;

    void RequireData() const;

    Asset<SkeletonData> _data;
    /// Worn from the start, the later over the earlier.
    std::vector<std::string> _skins;
    std::vector<OpeningAnimation> _animations;
    /// How far into the opening animations it begins, which keeps neighbours out of step.
    Seconds _startTime{};
    float _speed = 1.0F;

    std::optional<Skeleton> _figure;

    ENGINE_FIELDS(SkeletonAnimation, (Graphic), _data, _skins, _animations, _startTime, _speed)
};

} // namespace Engine

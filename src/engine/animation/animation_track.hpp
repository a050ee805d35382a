#pragma once

#include "engine/animation/keyframes.hpp"
#include "engine/core/ref.hpp"
#include "engine/graphics/sprite.hpp"

namespace Engine {

class CanvasGroup;
class IAnimatedNumber;
class Image;
class SceneObject;

/// The keyed properties of one object. `move`, `rotate` and `scale` are relative to its pose in the scene file, `alpha`
/// drives its canvas group, `sprite` its image and `number` its `IAnimatedNumber`.
class AnimationTrack final {
public:
    /// Takes the object's present pose as its rest. Throws when it lacks a component that the keys need.
    void Bind();

    Seconds End() const;
    void Apply(Seconds time) const;

    /// Puts the keyed properties back.
    void Rest() const;

private:
    struct Pose {
        Vec2 position{0.0F};
        float rotation = 0;
        Vec2 scale{1.0F};
        float alpha = 1;
        Sprite sprite;
        int number = 0;
    };

    void Show(const Pose& pose) const;

    Ref<SceneObject> object;
    Keyframes<Vec2> move;
    Keyframes<float> rotate;
    Keyframes<Vec2> scale;
    Keyframes<float> alpha;
    Keyframes<Sprite> sprite;
    Keyframes<int> number;

    Ref<CanvasGroup> _group;
    Ref<Image> _image;
    Ref<IAnimatedNumber> _numbered;
    Pose _rest;

    ENGINE_FIELDS(AnimationTrack, (), object, move, rotate, scale, alpha, sprite, number)
};

} // namespace Engine

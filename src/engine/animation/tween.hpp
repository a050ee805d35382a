#pragma once

#include "engine/animation/ease.hpp"
#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/core/math/geometry.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/time/time.hpp"

#include <functional>
#include <string>

// A tween moves a property from its present value to another, and is a task that ends on arrival:
//
//     co_await TweenScale(*_box, 0, {.duration = 200ms});
//
// It is dropped where it stands, and ends with `OperationCanceled`, when its target is destroyed or when another tween
// of the same property of the same target takes over.
namespace Engine {

class SceneEntity;
class SceneObject;

/// What a tween does inside the cancellation of its token.
enum class OnCancel {
    Stop,     ///< Stays where it is and ends with `OperationCanceled`.
    Complete, ///< Jumps to its end value and ends normally.
};

struct TweenOptions {
    Seconds duration{0};
    Ease ease = DefaultEase;
    Timeline timeline = Timeline::Game;
    CancellationToken token{};
    OnCancel onCancel = OnCancel::Stop;
};

/// What all tweens are made of. `apply` gets the eased share of the way at once and then every frame, but only while
/// the target lives, so it may capture the target by reference.
Task<> Tween(Ref<SceneEntity> target, std::string property, std::function<void(float)> apply, TweenOptions options);

/// Any number that belongs to the target. `set` may capture the target by reference.
Task<> TweenFloat(SceneEntity& target, std::string property, float from, float to, std::function<void(float)> set,
                  TweenOptions options);

Task<> TweenScale(SceneObject& object, Vec2 to, TweenOptions options);
Task<> TweenScale(SceneObject& object, float to, TweenOptions options);
Task<> TweenPosition(SceneObject& object, Vec2 to, TweenOptions options);
Task<> TweenSizeDelta(SceneObject& object, Vec2 to, TweenOptions options);
Task<> TweenRotation(SceneObject& object, float degrees, TweenOptions options);

} // namespace Engine

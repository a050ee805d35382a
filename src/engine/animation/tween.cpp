/*
 * Plays tweens over frames: a coroutine shares a driver with its callbacks, and each step turns
 * the time elapsed into an eased share that `apply` writes to the target. The typed functions
 * build that `apply` and end in `Tween`, which claims the property, hooks the driver to the token
 * and the frame loop, and waits for its arrival. Claims hold drivers weakly, so they do not
 * prolong a tween.
 */
#include "engine/animation/tween.hpp"

#include "engine/async/task_completion_source.hpp"
#include "engine/core/time/frame_loop.hpp"
#include "engine/scene/scene_object.hpp"

#include <cmath>
#include <map>

namespace Engine {
namespace {

/// One running tween. Whoever calls it holds it meanwhile, since any step may end the task that started it.
class Driver final {
public:
    Driver(Ref<SceneEntity> target, std::function<void(float)> apply, TweenOptions options)
        : _target(std::move(target)), _apply(std::move(apply)), _options(std::move(options))
    {}

    Task<> Arrival() const { return _arrival.GetTask(); }
    void Drop() const { _arrival.TrySetCanceled(); }
    // Completing goes through `MoveTo`, so a destroyed target or a tween that has ended is treated
    // as in any other step.
    void Cancel() const { _options.onCancel == OnCancel::Complete ? MoveTo(1) : Drop(); }

    void Step() const
    {
        const Seconds elapsed = Time::SinceStart(_options.timeline) - _start;
        // With a duration of 200 ms, 50 ms gives 0.25. A zero duration takes the other branch, so
        // nothing is divided by it and the first step arrives.
        MoveTo(elapsed < _options.duration ? static_cast<float>(elapsed / _options.duration) : 1.0F);
    }

private:
    void MoveTo(float progress) const
    {
        if (!_target || Arrival().IsCompleted()) {
            Drop();
            return;
        }
        try {
            _apply(Evaluate(_options.ease, progress));
        } catch (...) {
            // The error becomes the tween's outcome. If this was the last step, the result below
            // comes too late to replace it.
            _arrival.TrySetException(std::current_exception());
        }
        if (progress >= 1) {
            _arrival.TrySetResult();
        }
    }

    Ref<SceneEntity> _target;
    std::function<void(float)> _apply;
    TweenOptions _options;
    // Reads `_options`, so it must stay declared after it.
    TimeSpan _start = Time::SinceStart(_options.timeline);
    TaskCompletionSource<> _arrival;
};

/// Knows which tween drives which property.
class PropertyClaims final {
public:
    using Property = std::pair<const SceneEntity*, std::string>;

    /// Drops the tween that drove the property until now.
    void Claim(const Property& property, const std::shared_ptr<Driver>& driver)
    {
        std::erase_if(_drivers, [](const auto& claim) { return claim.second.expired(); });
        // The new claim is stored before the old tween is dropped, since the drop may resume code
        // that starts another tween and comes back here.
        if (const auto previous = std::exchange(_drivers[property], driver).lock()) {
            previous->Drop();
        }
    }

private:
    std::map<Property, std::weak_ptr<Driver>> _drivers;
};

template <class T>
Task<> TweenTransform(SceneObject& object, std::string property, T (RectTransform::*get)() const,
                      void (RectTransform::*set)(T), T to, TweenOptions options)
{
    // The start value is read once, now; at a share of 0.25, a way from 10 to 20 stands at 12.5.
    auto apply = [&transform = object.Transform(), set, from = (object.Transform().*get)(), to](float share) {
        (transform.*set)(from * (1 - share) + to * share);
    };
    return Tween(object, std::move(property), apply, std::move(options));
}

} // namespace

Task<> Tween(Ref<SceneEntity> target, std::string property, std::function<void(float)> apply, TweenOptions options)
{
    const auto driver = std::make_shared<Driver>(target, std::move(apply), options);
    // The raw pointer serves as a key and is not dereferenced.
    Runtime::Get<PropertyClaims>().Claim({target.Get(), std::move(property)}, driver);
    const Subscription cancellation = options.token.Register([driver] { driver->Cancel(); });
    const Subscription steps = Runtime::Get<FrameLoop>().On(Phase::Tasks, [driver] { driver->Step(); });
    // Applies the starting share without waiting for the next frame.
    driver->Step();
    co_await driver->Arrival();
}

Task<> TweenFloat(SceneEntity& target, std::string property, float from, float to, std::function<void(float)> set,
                  TweenOptions options)
{
    auto apply = [from, to, set = std::move(set)](float share) { set(std::lerp(from, to, share)); };
    return Tween(target, std::move(property), std::move(apply), std::move(options));
}

Task<> TweenScale(SceneObject& object, Vec2 to, TweenOptions options)
{
    return TweenTransform(object, "scale", &RectTransform::Scale, &RectTransform::SetScale, to, std::move(options));
}

Task<> TweenScale(SceneObject& object, float to, TweenOptions options)
{
    // Both forms claim "scale", so either replaces the other.
    return TweenScale(object, Vec2(to), std::move(options));
}

Task<> TweenPosition(SceneObject& object, Vec2 to, TweenOptions options)
{
    return TweenTransform(object, "position", &RectTransform::Position, &RectTransform::SetPosition, to,
                          std::move(options));
}

Task<> TweenSizeDelta(SceneObject& object, Vec2 to, TweenOptions options)
{
    return TweenTransform(object, "size", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to,
                          std::move(options));
}

Task<> TweenRotation(SceneObject& object, float degrees, TweenOptions options)
{
    // Degrees are blended as plain numbers: from 350 to 10 the half share is 180, not the short
    // way over 360.
    return TweenTransform(object, "rotation", &RectTransform::Rotation, &RectTransform::SetRotation, degrees,
                          std::move(options));
}

} // namespace Engine

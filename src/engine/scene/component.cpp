/*
 * Moves a component between waking, running and ended, as its own flag and its object's activity
 * dictate. Enabling ends in `FollowActivity`, which compares the wanted state with the last one
 * and calls a hook only on a change.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

RectTransform& Component::Transform() const
{
    return Object().Transform();
}

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    FollowActivity();
}

CancellationToken Component::Lifetime()
{
    if (!_lifetime) {
        _lifetime.emplace();
        // A token first asked for after the end arrives already cancelled.
        if (_ended) {
            _lifetime->Cancel();
        }
    }
    return _lifetime->Token();
}

void Component::Add(Subscription subscription)
{
    if (!_ended) {
        _subscriptions.push_back(std::move(subscription));
    }
}

void Component::WakeIfActive()
{
    if (!_awake && !_ended && _object && _object->IsActiveInHierarchy()) {
        // Set before the call, so that a nested wake cannot run `Awake` twice.
        _awake = true;
        Guarded([this] { Awake(); });
    }
}

void Component::FollowActivity()
{
    const bool shouldRun = _awake && !_ended && _enabled && _object && _object->IsActiveInHierarchy();
    // The new state is stored before the hook runs, so a `SetEnabled` inside it compares against
    // that.
    if (std::exchange(_running, shouldRun) == shouldRun) {
        return;
    }
    if (_object) {
        _object->Transform().MarkLayoutStale();
    }
    if (_running && !_started) {
        Runtime::Get<SceneManager>().QueueStart(*this);
    }
    Guarded([this] { _running ? OnEnable() : OnDisable(); });
}

void Component::EndSubscriptions()
{
    _ended = true;
    std::exchange(_subscriptions, {}).clear();
    if (_lifetime) {
        _lifetime->Cancel();
    }
}

} // namespace Engine

#pragma once

#include "engine/async/cancellation.hpp"
#include "engine/async/task.hpp"
#include "engine/core/subscription.hpp"
#include "engine/scene/scene_entity.hpp"
#include "engine/serialization/fields.hpp"

#include <optional>
#include <vector>

namespace Engine {

class RectTransform;
class SceneObject;

/// A piece of behaviour on a scene object. One that content may name lists its editor fields with `ENGINE_FIELDS` and
/// says `ENGINE_REGISTER_COMPONENT` in its source file; one that needs services has a public `Construct` method.
///
/// Its life, in order: fields read, `Validate`, `OnAssembled` (here scopes inject), `Awake`, `OnEnable`, `Start`, the
/// updates, `OnDisable`, `OnDestroy`, subscriptions ended and `Lifetime` cancelled, `OnDisassembled`, references dead.
class Component : public SceneEntity {
public:
    /// Throws once the component has been destroyed.
    SceneObject& Object() const { return *_object; }
    RectTransform& Transform() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Cancelled when the component is destroyed. Waits that should end with it take this token.
    CancellationToken Lifetime();

    /// Keeps a subscription until the component is destroyed; usually written `.AddTo(*this)`.
    void Add(Subscription subscription);

protected:
    Component() = default;

    /// The fields of the whole scene or prefab have been read. It may derive further values; what it throws is reported
    /// at the component's line. The content check runs this too, so it starts nothing.
    virtual void Validate() {}

    /// The scene is complete and nothing in it has woken. Runs on inactive objects too; throwing fails the load.
    virtual void OnAssembled() {}

    /// The object is active for the first time.
    virtual void Awake() {}
    virtual void OnEnable() {}

    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}

    /// Only after `Awake`. Everything that is destroyed along with this component can still be used.
    virtual void OnDestroy() {}

    /// After every `OnDestroy` of the objects that go together.
    virtual void OnDisassembled() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneBuilder;
    friend class SceneManager;
    friend class SceneObject;

    // Reaching one of these defaults takes the component off that phase's list, so it costs nothing from then on.
    virtual void FixedUpdate() { _idle = true; }
    virtual void Update() { _idle = true; }
    virtual void LateUpdate() { _idle = true; }

    void WakeIfActive();
    void FollowActivity();
    void EndSubscriptions();

    Ref<SceneObject> _object;
    std::vector<Subscription> _subscriptions;
    std::optional<CancellationTokenSource> _lifetime;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _ended = false;
    bool _idle = false;

    ENGINE_FIELDS(Component, (), _enabled)
};

} // namespace Engine

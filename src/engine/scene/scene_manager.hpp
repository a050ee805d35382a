#pragma once

#include "engine/assets/content_reference.hpp"
#include "engine/async/task.hpp"
#include "engine/core/listener_list.hpp"
#include "engine/scene/scene_object.hpp"

#include <array>
#include <string>
#include <vector>

namespace Engine {

/// One loaded copy of a scene file.
struct Scene {
    std::string address;
    std::vector<std::shared_ptr<SceneObject>> roots;
};

/// Holds the loaded scenes side by side, calls their components through each frame, and destroys objects at the
/// frame's safe point.
class SceneManager final {
public:
    SceneManager();
    SceneManager(const SceneManager&) = delete;

    /// Builds the scene, lets its scopes inject, and wakes it. A scene that fails to load leaves nothing behind.
    Ref<Scene> Load(const SceneReference& reference);

    /// Loads in the next frame.
    Task<Ref<Scene>> LoadAsync(SceneReference reference);

    /// Destroys the scene's objects at the end of this frame, and ends in the next.
    Task<> UnloadAsync(Ref<Scene> scene);

    /// In the order they were loaded.
    const std::vector<std::shared_ptr<Scene>>& Scenes() const { return _scenes; }

    /// Every `T` in the loaded scenes, active or not, in tree order. For tools and tests: it walks everything.
    template <class T>
    std::vector<Ref<T>> FindAll() const
    {
        std::vector<Ref<T>> all;
        for (const auto& scene : _scenes) {
            for (const auto& root : scene->roots) {
                const auto found = root->GetComponentsInChildren<T>();
                all.insert(all.end(), found.begin(), found.end());
            }
        }
        return all;
    }

    std::size_t ObjectCount() const;

    /// Grows whenever objects or components come, go or move in the tree, a canvas changes its order or a graphic
    /// starts or stops taking presses; not when they are switched on or off.
    std::uint64_t TreeRevision() const { return _treeRevision; }

    /// The size of the rectangle in which the scenes' roots are anchored.
    Vec2 WorldSize() const { return _worldSize; }
    void SetWorldSize(Vec2 size);

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();

    enum class Callbacks { Run, Skip };

    /// Destroys every scene at once, the newest first. Only between frames.
    void UnloadAll(Callbacks callbacks);

    /// Called at the frame's safe point once it has destroyed one scene or more, when what they held is freed.
    Subscription OnScenesDestroyed(std::function<void()> listener) { return _scenesDestroyed.Add(std::move(listener)); }

private:
    friend class Component;
    friend class SceneObject;
    friend Ref<SceneObject> Instantiate(const Prefab&, SceneObject&, FunctionRef<void(SceneObject&)>);
    friend Ref<SceneObject> Instantiate(const Prefab&, Scene&, FunctionRef<void(SceneObject&)>);

    using Objects = std::vector<std::shared_ptr<SceneObject>>;

    /// The components that still want one of the update callbacks.
    struct UpdateList {
        void (Component::*callback)();
        std::vector<Ref<Component>> components;
        Subscription phase;
    };

    void QueueStart(Component& component) { _unstarted.emplace_back(component); }
    void QueueDestruction(SceneObject& object) { _doomedObjects.emplace_back(object); }

    void Assemble(const Objects& roots);
    void AdoptRoot(Scene& scene, const std::shared_ptr<SceneObject>& root);
    void StartComponents();
    void RunUpdates(UpdateList& list);
    void DestroyQueued();
    void DestroyScene(Scene& scene, Callbacks callbacks);
    void DestroyTrees(const Objects& roots, Callbacks callbacks);
    void NotifyAwake(FunctionRef<void(Component&)> notify);

    std::vector<std::shared_ptr<Scene>> _scenes;
    std::vector<Ref<Component>> _unstarted;
    std::array<UpdateList, 3> _updates;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Scene>> _doomedScenes;
    std::uint64_t _treeRevision = 0;
    Vec2 _worldSize{0.0F};
    Subscription _destructionPhase;
    ListenerList<> _scenesDestroyed;
};

/// Adds a copy of a prefab as the parent's last child. `prepare` sees the copy in its place before it wakes.
Ref<SceneObject> Instantiate(const Prefab& prefab, SceneObject& parent, FunctionRef<void(SceneObject&)> prepare);
Ref<SceneObject> Instantiate(const Prefab& prefab, SceneObject& parent);

/// Adds a copy of a prefab as the scene's last root, anchored in the world as the scene's own roots are.
Ref<SceneObject> Instantiate(const Prefab& prefab, Scene& scene, FunctionRef<void(SceneObject&)> prepare);
Ref<SceneObject> Instantiate(const Prefab& prefab, Scene& scene);

} // namespace Engine

/*
 * Carries scenes from loading to destruction. Load has SceneBuilder make the trees, assembles them
 * and wakes them; components queued for their start are then started and called by RunUpdates in
 * three phases of the frame loop. Requests to destroy only fill the `_doomed` queues, which
 * DestroyQueued empties in the destruction phase. Callbacks may change the trees or queue more
 * work, so most loops here go over snapshots or queues swapped out beforehand.
 */
#include "engine/scene/scene_manager.hpp"

#include "engine/async/wait.hpp"
#include "engine/core/time/frame_loop.hpp"
#include "engine/scene/scene_builder.hpp"

#include <algorithm>

namespace Engine {
namespace {

using Objects = std::vector<std::shared_ptr<SceneObject>>;

// Lists a parent before its children, depth first. The list shares ownership, so its objects
// outlive changes to the tree.
void AppendTrees(const Objects& roots, Objects& all)
{
    for (const auto& object : roots) {
        all.push_back(object);
        AppendTrees(object->Children(), all);
    }
}

Objects Flatten(const Objects& roots)
{
    Objects all;
    AppendTrees(roots, all);
    return all;
}

// The result is a snapshot in tree order: callbacks may attach components or move objects while a
// caller loops over it.
std::vector<std::shared_ptr<Component>> ComponentsOf(const Objects& roots)
{
    std::vector<std::shared_ptr<Component>> components;
    for (const auto& object : Flatten(roots)) {
        components.insert(components.end(), object->Components().begin(), object->Components().end());
    }
    return components;
}

} // namespace

SceneManager::SceneManager()
{
    auto& loop = Runtime::Get<FrameLoop>();
    const auto drive = [&](UpdateList& list, Phase phase, void (Component::*callback)()) {
        list.callback = callback;
        // The lambda keeps a reference to an element of `_updates`, which stays put because the
        // array is a member and the manager cannot be copied.
        list.phase = loop.On(phase, [this, &list] { RunUpdates(list); });
    };
    drive(_updates[0], Phase::FixedUpdate, &Component::FixedUpdate);
    drive(_updates[1], Phase::Update, &Component::Update);
    drive(_updates[2], Phase::LateUpdate, &Component::LateUpdate);
    _destructionPhase = loop.On(Phase::Destruction, [this] { DestroyQueued(); });
}

Ref<Scene> SceneManager::Load(const SceneReference& reference)
{
    const Objects roots = SceneBuilder::BuildScene(reference);
    // The scene joins `_scenes` only after this, so a throw from OnAssembled leaves that list
    // untouched.
    Assemble(roots);
    Ref<Scene> scene = _scenes.emplace_back(std::make_shared<Scene>(Scene{reference.Address(), roots}));

    // The roots wake as one tree, so it does not matter to a component which root its neighbour is under.
    std::vector<Ref<Component>> active;
    for (const auto& root : roots) {
        // SpreadActivity reads this flag on an object without a parent. Unset, it would count the
        // root as inactive and collect nothing.
        root->_isLiveRoot = true;
        root->NoteTreeChange();
        root->SpreadActivity(active);
    }
    // With roots A and B the order is wake A, wake B, follow A, follow B. RefreshActivity on each
    // root in turn would have A follow before B has woken.
    for (const auto step : {&Component::WakeIfActive, &Component::FollowActivity}) {
        for (const auto& component : active) {
            std::invoke(step, *component);
        }
    }
    return scene;
}

// The reference is taken by value because the coroutine suspends before using it, and a caller's
// temporary would be gone by then.
Task<Ref<Scene>> SceneManager::LoadAsync(SceneReference reference)
{
    co_await NextFrame();
    co_return Load(reference);
}

// This is no coroutine itself, so the scene is queued during the call, whether or not the task is
// awaited. The wait ends once DestroyScene has dropped the scene and the Ref is empty.
Task<> SceneManager::UnloadAsync(Ref<Scene> scene)
{
    _doomedScenes.push_back(scene);
    return WaitUntil([scene = std::move(scene)] { return !scene; });
}

std::size_t SceneManager::ObjectCount() const
{
    std::size_t count = 0;
    for (const auto& scene : _scenes) {
        count += Flatten(scene->roots).size();
    }
    return count;
}

void SceneManager::SetWorldSize(Vec2 size)
{
    if (std::exchange(_worldSize, size) == size) {
        return;
    }
    for (const auto& scene : _scenes) {
        for (const auto& root : scene->roots) {
            root->Transform().Invalidate();
            root->Transform().MarkLayoutStale();
        }
    }
}

void SceneManager::NotifyPause(bool paused)
{
    NotifyAwake([paused](Component& component) { component.OnApplicationPause(paused); });
}

void SceneManager::NotifyFocus(bool focused)
{
    NotifyAwake([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void SceneManager::NotifyQuit()
{
    NotifyAwake([](Component& component) { component.OnApplicationQuit(); });
}

void SceneManager::UnloadAll(Callbacks callbacks)
{
    // DestroyScene removes the scene from the list, which moves the loop on. Reading the back anew
    // each time also catches a scene that a callback loads meanwhile.
    while (!_scenes.empty()) {
        DestroyScene(*_scenes.back(), callbacks);
    }
}

void SceneManager::Assemble(const Objects& roots)
{
    try {
        for (const auto& component : ComponentsOf(roots)) {
            component->OnAssembled();
        }
    } catch (...) {
        // OnDisassembled reaches the components whose OnAssembled was not called, too, since
        // DestroyTrees goes over the whole trees.
        DestroyTrees(roots, Callbacks::Run);
        throw;
    }
}

// Unlike Adopt, this spreads no activity. It expects a root that is switched off; a later
// SetActive(true) finds the live flag set and wakes it.
void SceneManager::AdoptRoot(Scene& scene, const std::shared_ptr<SceneObject>& root)
{
    scene.roots.push_back(root);
    root->_isLiveRoot = true;
    root->Transform().Invalidate();
    root->NoteTreeChange();
}

void SceneManager::StartComponents()
{
    // A Start may queue further components. They go into the emptied queue and are started in
    // another round, before the updates of this phase.
    while (!_unstarted.empty()) {
        for (const auto& component : std::exchange(_unstarted, {})) {
            // One that was disabled meanwhile is queued again when it is next enabled.
            if (!component || !component->_running || std::exchange(component->_started, true)) {
                continue;
            }
            Guarded([&] { component->Start(); });
            for (UpdateList& list : _updates) {
                list.components.push_back(component);
            }
        }
    }
}

void SceneManager::RunUpdates(UpdateList& list)
{
    // Starting comes first because it appends to the update lists, which must not grow during the
    // loop below.
    StartComponents();
    for (Ref<Component>& entry : list.components) {
        if (Component* component = entry.Get(); component && component->_running) {
            Guarded([&] { (component->*list.callback)(); });
            // A component found idle after its callback leaves this list alone. Clearing the flag
            // keeps the next phase from dropping it from its own list as well.
            if (std::exchange(component->_idle, false)) {
                entry = nullptr;
            }
        }
    }
    std::erase(list.components, nullptr);
}

void SceneManager::DestroyQueued()
{
    bool destroyedScenes = false;
    // Callbacks may doom more objects or scenes, so this repeats until both queues are empty. If a
    // parent and its child are both queued, the child's Ref is already dead after the parent's
    // turn and is skipped.
    while (!_doomedObjects.empty() || !_doomedScenes.empty()) {
        for (const auto& object : std::exchange(_doomedObjects, {})) {
            if (object) {
                DestroyTrees({std::static_pointer_cast<SceneObject>(object->shared_from_this())}, Callbacks::Run);
            }
        }
        for (const auto& scene : std::exchange(_doomedScenes, {})) {
            if (scene) {
                DestroyScene(*scene, Callbacks::Run);
                destroyedScenes = true;
            }
        }
    }
    if (destroyedScenes) {
        _scenesDestroyed.Notify();
    }
}

void SceneManager::DestroyScene(Scene& scene, Callbacks callbacks)
{
    // DestroyTrees erases from the scene's roots while it loops over its argument, hence the copy.
    DestroyTrees(Objects(scene.roots), callbacks);
    std::erase_if(_scenes, [&scene](const auto& loaded) { return loaded.get() == &scene; });
}

// Each step covers all the objects before the next begins, so that they can use one another to the end.
void SceneManager::DestroyTrees(const Objects& roots, Callbacks callbacks)
{
    if (callbacks == Callbacks::Run) {
        for (const auto& root : roots) {
            root->SetActive(false);
        }
        for (const auto& component : ComponentsOf(roots)) {
            // An earlier callback may have moved it to safety, or switched it on again.
            if (std::ranges::none_of(roots, [&](const auto& root) { return component->Object().IsWithin(*root); })) {
                continue;
            }
            component->_ended = true;
            component->FollowActivity();
            // A component that never woke gets no OnDestroy, only the OnDisassembled further down.
            if (component->_awake) {
                Guarded([&] { component->OnDestroy(); });
            }
        }
    }

    // Collected again, because the callbacks above may have added components or moved some out of
    // these trees.
    const auto components = ComponentsOf(roots);
    for (const auto& component : components) {
        // With Callbacks::Skip nothing has switched the components off, so this is what keeps
        // RunUpdates from calling them.
        component->_running = false;
        component->EndSubscriptions();
    }
    // The reverse of tree order: a child's components go before those of its parent.
    std::for_each(components.rbegin(), components.rend(),
                  [](const auto& component) { Guarded([&] { component->OnDisassembled(); }); });

    for (const auto& root : roots) {
        root->NoteTreeChange();
        root->Detach();
        for (const auto& scene : _scenes) {
            std::erase(scene->roots, root);
        }
    }
    // Lives end last, so the Refs among these objects still work in the callbacks above. By now
    // the caller's `roots` may be the trees' only owner.
    for (const auto& object : Flatten(roots)) {
        object->_life.reset();
        for (const auto& component : object->_components) {
            component->_life.reset();
        }
    }
}

void SceneManager::NotifyAwake(FunctionRef<void(Component&)> notify)
{
    // The list is fixed before the first call, so components added by a callback are not notified.
    // Inactive ones are, if they have ever woken.
    for (const auto& component : FindAll<Component>()) {
        if (component->_awake) {
            Guarded([&] { notify(*component); });
        }
    }
}

namespace {

/// A copy that fails to prepare goes again; one that is prepared wakes as its prefab was.
Ref<SceneObject> PrepareAndWake(const std::shared_ptr<SceneObject>& copy, bool active,
                                FunctionRef<void(SceneObject&)> prepare)
{
    try {
        prepare(*copy);
    } catch (...) {
        // This only queues the copy, which stays in the tree, normally switched off, until the
        // destruction phase.
        copy->Destroy();
        throw;
    }
    // This overrides whatever `prepare` did to the copy's own switch.
    copy->SetActive(active);
    return *copy;
}

} // namespace

Ref<SceneObject> Instantiate(const Prefab& prefab, SceneObject& parent, FunctionRef<void(SceneObject&)> prepare)
{
    const auto copy = SceneBuilder::BuildPrefab(prefab);
    const bool active = copy->IsActiveSelf();
    // Adopt refreshes activity, so under an active parent a copy left on would wake before
    // Assemble and `prepare` had run.
    copy->SetActive(false);
    parent.Adopt(copy);
    Runtime::Get<SceneManager>().Assemble({copy});
    return PrepareAndWake(copy, active, prepare);
}

Ref<SceneObject> Instantiate(const Prefab& prefab, SceneObject& parent)
{
    return Instantiate(prefab, parent, [](SceneObject&) {});
}

Ref<SceneObject> Instantiate(const Prefab& prefab, Scene& scene, FunctionRef<void(SceneObject&)> prepare)
{
    auto& manager = Runtime::Get<SceneManager>();
    if (std::ranges::none_of(manager._scenes, [&scene](const auto& loaded) { return loaded.get() == &scene; })) {
        throw std::logic_error("A copy of '" + prefab.Address() + "' cannot go into a scene that is not loaded");
    }
    const auto copy = SceneBuilder::BuildPrefab(prefab);
    const bool active = copy->IsActiveSelf();
    copy->SetActive(false);
    manager.AdoptRoot(scene, copy);
    try {
        manager.Assemble({copy});
    } catch (...) {
        std::erase(scene.roots, copy);
        throw;
    }
    return PrepareAndWake(copy, active, prepare);
}

Ref<SceneObject> Instantiate(const Prefab& prefab, Scene& scene)
{
    return Instantiate(prefab, scene, [](SceneObject&) {});
}

} // namespace Engine

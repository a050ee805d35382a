#pragma once

#include "framework/brindlework/scene_helper.hpp"
#include "framework/brindlework/turnstile.hpp"
#include "framework/brindlework/typed_request.hpp"

#include <map>
#include <memory>
#include <set>
#include <typeindex>

namespace Brindlework::Extended {

/// Loads scenes on demand by the type of their controller, and unloads them when they are released. Requests for one
/// type take turns, so its scene is never loaded twice: one that meets a load shares it, and one that meets an unload
/// waits and loads afresh.
template <class TSceneController>
class SceneCache final : public std::enable_shared_from_this<SceneCache<TSceneController>> {
public:
    using Action = AsyncAction<TSceneController>;

    /// Runs on a freshly loaded controller before anybody gets it.
    void SetOnLoadAction(Action onLoad) { _onLoad = std::move(onLoad); }
    void SetOnUnloadAction(Action onUnload) { _onUnload = std::move(onUnload); }

    template <std::derived_from<TSceneController> T>
    void RegisterScene(Engine::SceneReference sceneReference)
    {
        if (!_scenes.emplace(typeid(T), Entry{std::move(sceneReference), &FindController<T>}).second) {
            throw std::logic_error(fmt::format("Scene {} is already registered", Engine::TypeName<T>()));
        }
    }

    template <class T>
    Task<Ref<T>> GetSceneController()
    {
        return NarrowResult<T>(GetSceneController(typeid(T)));
    }

    template <class T>
    Task<> ReleaseScene()
    {
        return ReleaseScene(typeid(T));
    }

    template <class T>
    void MakeNonUnloadable()
    {
        _nonUnloadableScenes.insert(typeid(T));
    }

    template <class T>
    Task<> LoadAndMakeNonUnloadable()
    {
        MakeNonUnloadable<T>();
        co_await GetSceneController(typeid(T));
    }

    Task<Ref<TSceneController>> GetSceneController(std::type_index type)
    {
        if (!_scenes.contains(type)) {
            throw std::out_of_range(fmt::format("Scene {} is not registered", Engine::TypeName(type)));
        }
        const auto turn = _scenes.at(type).requests.Join();
        co_await turn.Wait();
        if (!_loadedScenes[type].controller) {
            // A scene whose controller has been destroyed is of no more use, and would otherwise stay loaded for ever.
            if (_loadedScenes[type].scene) {
                co_await UnloadScene(type);
            }
            co_await LoadScene(type);
        }
        const Ref<TSceneController> controller = _loadedScenes[type].controller;
        turn.End();
        co_return controller;
    }

    Task<> ReleaseScene(std::type_index type)
    {
        if (!_scenes.contains(type) || _nonUnloadableScenes.contains(type)) {
            co_return;
        }
        const auto turn = _scenes.at(type).requests.Join();
        co_await turn.Wait();
        if (_loadedScenes[type].scene) {
            co_await UnloadScene(type);
        }
        turn.End();
    }

private:
    struct Entry {
        Engine::SceneReference reference;
        Ref<TSceneController> (*findController)(const Engine::Scene&);
        Turnstile requests;
    };

    /// Both are alive exactly while the scene is loaded.
    struct LoadedScene {
        Ref<TSceneController> controller;
        Ref<Engine::Scene> scene;
    };

    Task<> LoadScene(std::type_index type)
    {
        const Entry& entry = _scenes.at(type);
        const Ref<Engine::Scene> scene = co_await Scenes().LoadAsync(entry.reference);
        try {
            _loadedScenes[type] = {entry.findController(*scene), scene};
        } catch (...) {
            Scenes().UnloadAsync(scene).Forget();
            throw;
        }
        co_await Run(_onLoad, _loadedScenes[type].controller);
    }

    Task<> UnloadScene(std::type_index type)
    {
        const LoadedScene loaded = _loadedScenes[type];
        if (loaded.controller) {
            co_await Run(_onUnload, loaded.controller);
        }
        co_await Scenes().UnloadAsync(loaded.scene);
    }

    template <class T>
    static Ref<TSceneController> FindController(const Engine::Scene& scene)
    {
        return SceneHelper::GetRoot<T>(scene);
    }

    static Engine::SceneManager& Scenes() { return Engine::Runtime::Get<Engine::SceneManager>(); }

    static Task<> Run(const Action& action, const Ref<TSceneController>& controller)
    {
        return action ? action(controller) : CompletedTask();
    }

    std::map<std::type_index, Entry> _scenes;
    std::map<std::type_index, LoadedScene> _loadedScenes;
    std::set<std::type_index> _nonUnloadableScenes;
    Action _onLoad;
    Action _onUnload;
};

} // namespace Brindlework::Extended

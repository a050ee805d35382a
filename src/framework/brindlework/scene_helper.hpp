#pragma once

#include "engine/core/type_name.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/prelude.hpp"

/// Finds a scene's controller: the one component of a type that sits on a root object.
namespace Brindlework::Extended::SceneHelper {

/// Empty when no root object carries a `T`; fails when two do.
template <class T>
Ref<T> TryGetRoot(const Engine::Scene& scene)
{
    Ref<T> result;
    for (const auto& root : scene.roots) {
        if (const Ref<T> found = root->GetComponent<T>(); found && std::exchange(result, found)) {
            throw std::runtime_error("Found multiple instances of type " + Engine::TypeName<T>());
        }
    }
    return result;
}

template <class T>
Ref<T> GetRoot(const Engine::Scene& scene)
{
    if (Ref<T> result = TryGetRoot<T>(scene)) {
        return result;
    }
    throw std::runtime_error("Can't find instance of type " + Engine::TypeName<T>());
}

} // namespace Brindlework::Extended::SceneHelper

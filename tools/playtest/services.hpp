#pragma once

#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scope.hpp"

namespace Playtest {

/// The services that the first scene installed, for commands that ask of them what a screen would.
inline Engine::Container& RootServices()
{
    const auto scopes = Engine::Runtime::Get<Engine::SceneManager>().FindAll<Engine::Scope>();
    if (scopes.empty()) {
        throw std::runtime_error("no scene has services");
    }
    return scopes.front()->GetContainer();
}

} // namespace Playtest

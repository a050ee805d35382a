#pragma once

#include "framework/prelude.hpp"

#include <functional>
#include <string>

namespace Engine {
class SceneObject;
}

namespace Quorbel::Rerudar {

/// The narratives that belong to no pack.
enum class NarrativeType { Helloing, IWantToDecorateOurStore };

/// Plays story pages and tips over the current screen. Each request waits its turn among the forced popups, and the
/// screens refuse to navigate until it is over.
class INarrativeService {
public:
    virtual ~INarrativeService() = default;

    virtual void Play(NarrativeType type) = 0;

    /// Plays one part of a pack; a part that does not exist is over at once. The callback runs just before the popup
    /// closes, and not at all when something else closes it first. It may run after the caller has gone, so it captures
    /// a `Ref`, not a component's `this`.
    virtual void Play(std::string key, int id, std::function<void()> onCompleted = {}) = 0;

    /// What the spotlight falls on in every part whose turn comes from now on, for as long as that object lives.
    virtual void SetBlackEffectRect(Ref<Engine::SceneObject> maskRect) = 0;
};

} // namespace Quorbel::Rerudar

#pragma once

#include "framework/prelude.hpp"

namespace UiScenes {

/// What a screen service drives. A screen is initialised once, when its scene has been loaded, and then shown and
/// hidden as often as the service asks. Interfaces that extend this one inherit it virtually.
class IUiScreen {
public:
    virtual ~IUiScreen() = default;

    virtual Task<> InitializeAsync() = 0;
    virtual Task<> Show() = 0;
    virtual Task<> Hide() = 0;

    /// Lets a caller's subscription end with the screen: `.AddTo(screen)`.
    virtual void Add(Subscription subscription) = 0;

    /// Lets a caller keep a `Ref` to the screen.
    virtual Engine::LifeToken Life() const = 0;
};

} // namespace UiScenes

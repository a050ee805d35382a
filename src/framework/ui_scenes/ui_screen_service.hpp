#pragma once

#include "framework/brindlework/typed_request.hpp"
#include "framework/ui_scenes/ui_screen.hpp"

#include <typeindex>

namespace UiScenes {

/// Shows one screen of a family at a time. Calls may overlap, and take effect in the order they were made. Interfaces
/// that extend this one inherit it virtually.
template <class T>
class IUiScreenService {
public:
    virtual ~IUiScreenService() = default;

    /// Loads and initialises the screen, sets it up, and shows it while the one before hides and is unloaded; ends when
    /// all that is over. If the screen is current already, only the setup runs.
    template <std::derived_from<T> TScreen>
    Task<Ref<TScreen>> ShowScreen(Brindlework::Setup<TScreen> setup = {})
    {
        return Brindlework::NarrowResult<TScreen>(
            ShowScreenByType(typeid(TScreen), Brindlework::WidenSetup<T>(std::move(setup))));
    }

    /// What a service overrides. Here the setup must not be empty.
    virtual Task<Ref<T>> ShowScreenByType(std::type_index type, Brindlework::Setup<T> setup) = 0;

    /// Hides the screen and unloads its scene.
    virtual Task<> HideCurrentScreen() = 0;
};

} // namespace UiScenes

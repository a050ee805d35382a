#pragma once

#include "engine/ui/controls/button.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {

/// A debug overlay that covers the screen while `_showDebug` is set. Its button clears the flag.
class OnGuiTestDrawer final : public Engine::Component {
public:
    /// Ends when the overlay is not showing.
    Task<> CustomAwaiter();

private:
    void Awake() override;
    void SetShowDebug(bool shown);

    bool _showDebug = false;
    Ref<Engine::SceneObject> _box;
    Ref<Engine::Button> _closeButton;

    ENGINE_FIELDS(OnGuiTestDrawer, (), _showDebug, _box, _closeButton)
};

} // namespace Quorbel::Rerudar

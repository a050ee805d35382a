#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/canvas_group.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {

/// A shop of the room whose panel fades in and out. A request that comes during a fade, or that would change nothing,
/// is ignored. The component itself stays active while its panel is hidden.
class AShopPanel : public Engine::Component {
public:
    void Open();
    void Close();

    /// It changes when a fade ends.
    bool IsOpen() const { return _isOpen; }
    /// Whether a fade is running.
    bool DoProcess() const { return _doProcess; }

private:
    virtual void OnOpening() {}
    virtual void OnClosing() {}
    virtual void OnOpened() {}
    virtual void OnClosed() {}

    Task<> Fade(bool opening);

    Ref<Engine::SceneObject> _shopPanel;
    Ref<Engine::CanvasGroup> _canvasGroup;
    /// Marks the shop's button while the panel is open.
    Ref<Engine::SceneObject> _openedImage;

    bool _isOpen = false;
    bool _doProcess = false;

    ENGINE_FIELDS(AShopPanel, (), _shopPanel, _canvasGroup, _openedImage)
};

} // namespace Quorbel::Rerudar

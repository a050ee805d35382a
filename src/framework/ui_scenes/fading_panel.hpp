#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/canvas_group.hpp"
#include "framework/prelude.hpp"

namespace UiScenes {

/// A panel that is the object of its canvas group: it fades in over what lies beneath and takes presses at once, and on
/// the way out lets them through at once and goes when it has faded. Opening it again while it fades out keeps it open.
/// The component may stand on the panel or above it.
class AFadingPanel : public Engine::Component {
protected:
    /// Ends when the panel is in full view, or with `OperationCanceled` when it is closed before.
    Task<> FadeIn();
    /// Ends with `OperationCanceled` when the panel is opened again before it has gone.
    Task<> FadeOut();

private:
    Ref<Engine::CanvasGroup> _canvasGroup;

    ENGINE_FIELDS(AFadingPanel, (), _canvasGroup)
};

} // namespace UiScenes

#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/canvas_group.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {

/// A popup of the street, which is its own object: it fades in over the street and takes presses at once, and on the
/// way out lets them through at once and goes when it has faded. Opening it again while it fades out keeps it open.
class AFadingPopup : public Engine::Component {
protected:
    void FadeIn();
    /// Ends with `OperationCanceled` when the popup is opened again before it has gone.
    Task<> FadeOut();

private:
    Ref<Engine::CanvasGroup> _canvasGroup;

    ENGINE_FIELDS(AFadingPopup, (), _canvasGroup)
};

} // namespace Quorbel::Rerudar

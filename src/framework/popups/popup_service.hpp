#pragma once

#include "framework/brindlework/typed_request.hpp"
#include "framework/popups/popup.hpp"

#include <typeindex>

namespace Quorbel::Rerudar {

enum class PopupPlacementType { MAIN_MENU, GAMEPLAY };

/// A popup that waits for its turn.
struct PopupQueueItem {
    template <std::derived_from<IPopup> TScreen>
    static PopupQueueItem Of(Brindlework::Setup<TScreen> setupAction)
    {
        return {typeid(TScreen), Brindlework::WidenSetup<IPopup>(std::move(setupAction))};
    }

    std::type_index screen;
    Brindlework::Setup<IPopup> setupAction;
};

/// Shows queued popups one at a time, each as a fresh instance. The next one starts loading when the one on screen
/// starts to hide. A popup that fails to load or show is logged and skipped.
///
/// A setup runs when its popup's turn comes, which may be after the caller has gone: it captures a `Ref`, not `this`.
class IPopupService {
public:
    virtual ~IPopupService() = default;

    /// The usual way to open a popup: first in, first out, with nothing more to call.
    template <std::derived_from<IPopup> TScreen>
    void AddForcePopupToQueue(Brindlework::Setup<TScreen> setupAction = {})
    {
        EnqueueForced(PopupQueueItem::Of<TScreen>(std::move(setupAction)));
    }

    /// Keeps the popup until `TryShowPopupWindows` is called for the placement.
    template <std::derived_from<IPopup> TScreen>
    void AddPopupToQueue(PopupPlacementType placement, PopupType popupType,
                         Brindlework::Setup<TScreen> setupAction = {})
    {
        Enqueue(placement, popupType, PopupQueueItem::Of<TScreen>(std::move(setupAction)));
    }

    /// Shows the placement's popups by priority, and ends when the last has been closed.
    virtual Task<> TryShowPopupWindows(PopupPlacementType placement) = 0;

    /// Closes the popup that is on screen or on its way there. Closing one twice leaves the next one alone.
    virtual Task<> HideCurrentScreen() = 0;

    /// Empties every queue. The popup on screen stays.
    virtual void CancelAllPopups() = 0;

    virtual Observable<PopupType> OnShowPopup() const = 0;
    virtual Observable<PopupType> OnHidePopup() const = 0;

    /// True when nothing waits in this placement or in the forced queue. The popup on screen does not count.
    virtual bool IsAllPopupShowed(PopupPlacementType placementType) const = 0;

private:
    virtual void EnqueueForced(PopupQueueItem item) = 0;
    virtual void Enqueue(PopupPlacementType placement, PopupType popupType, PopupQueueItem item) = 0;
};

} // namespace Quorbel::Rerudar

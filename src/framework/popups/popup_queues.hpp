#pragma once

#include "framework/popups/popup_priority_config.hpp"
#include "framework/popups/popup_screen_provider.hpp"
#include "framework/popups/popup_service.hpp"
#include "framework/ui_scenes/screen_services.hpp"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Quorbel::Rerudar {

/// A screen service with queues in front of it. Each queue is drained by a task of its own, and the drains take turns
/// at the screen.
class PopupService final : public UiScenes::UiScreenService<UiScenes::IUiScreen>,
                           public IPopupService,
                           public std::enable_shared_from_this<PopupService> {
public:
    using Provider = ::Game::View::Services::PopupService::IPopupScreenProvider;
    using PriorityConfig = ::Services::PopupService::PopupPriorityConfig;

    PopupService(Ref<Provider> resourceProvider, Named<"popupConfig", Asset<PriorityConfig>> popupConfig);
    ~PopupService() override;

    Task<> TryShowPopupWindows(PopupPlacementType placement) override;
    Task<> HideCurrentScreen() override;
    void CancelAllPopups() override;

    Observable<PopupType> OnShowPopup() const override { return _showPopupSubject; }
    Observable<PopupType> OnHidePopup() const override { return _hidePopupSubject; }

    bool IsAllPopupShowed(PopupPlacementType placementType) const override;

private:
    using Queue = std::deque<PopupQueueItem>;

    /// The type is kept apart because a popup that was closed while it came in may be gone already.
    struct ShownPopup {
        Ref<IPopup> popup;
        PopupType type;
    };

    /// One queue for each priority of each placement; the number of queues is fixed from here on.
    void CreateDictionaryQueue();
    void EnqueueForced(PopupQueueItem item) override;
    void Enqueue(PopupPlacementType placement, PopupType popupType, PopupQueueItem item) override;

    Task<> TryShowForcePopup();
    Task<> ShowPopupQueue(Queue* popupQueue);
    Task<std::optional<ShownPopup>> TryShowPopup(PopupQueueItem item);
    Task<> AwaitClosePopup(ShownPopup shown, CancellationToken token);

    Ref<Provider> _resourceProvider;
    Asset<PriorityConfig> _priorityConfig;

    /// For each placement, one queue to a priority.
    std::map<PopupPlacementType, std::vector<Queue>> _popupQueue;
    Queue _forcePopup;

    bool _isShowPopup = false;
    bool _isForcePopupShowing = false;
    bool _isLoadingPopup = false;
    int _closingPopups = 0;
    CancellationTokenSource _cancellationTokenSource;
    Subject<PopupType> _showPopupSubject;
    Subject<PopupType> _hidePopupSubject;
};

} // namespace Quorbel::Rerudar

/*
 * Shows queued popups one at a time. Enqueue files an item under its placement and priority, where
 * it stays until TryShowPopupWindows drains that placement, while EnqueueForced starts a drain if
 * none is running. The drains share _isShowPopup: the one that sets it holds the screen until its
 * popup fails to show or leaves. CancelAllPopups ends running drains through the token and clears
 * the flags for the next ones.
 */
#include "framework/popups/popup_queues.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {

PopupService::PopupService(Ref<Provider> resourceProvider, Named<"popupConfig", Asset<PriorityConfig>> popupConfig)
    : UiScreenService(resourceProvider),
      _resourceProvider(std::move(resourceProvider)),
      _priorityConfig(std::move(popupConfig.value))
{
    CreateDictionaryQueue();
}

void PopupService::CreateDictionaryQueue()
{
    for (const auto placement : {PopupPlacementType::MAIN_MENU, PopupPlacementType::GAMEPLAY}) {
        // Five listed types give queues 0 to 4, the range GetPriorityByType returns. Running
        // drains keep pointers to these queues, so the vector must not be resized later.
        _popupQueue[placement].resize(_priorityConfig->PopupCount());
    }
}

PopupService::~PopupService()
{
    CancelAllPopups();
    _showPopupSubject.Complete();
    _hidePopupSubject.Complete();
}

Task<> PopupService::TryShowPopupWindows(PopupPlacementType placement)
{
    // Goes through the priorities once, from 0 up: an item filed at 0 while queue 2 is draining
    // stays until the next call.
    for (Queue& queue : _popupQueue.at(placement)) {
        co_await ShowPopupQueue(&queue);
    }
}

Task<> PopupService::HideCurrentScreen()
{
    // The popup that is loading owes its turn to a close that is still running, and that close is the one meant.
    if (_isLoadingPopup && _closingPopups > 0) {
        co_return co_await WaitUntil([this] { return _closingPopups == 0; });
    }
    ++_closingPopups;
    // Takes the count down again when the coroutine ends, even by an exception; otherwise the wait
    // above might never finish.
    const Subscription closed([this] { --_closingPopups; });
    co_await UiScreenService::HideCurrentScreen();
}

void PopupService::CancelAllPopups()
{
    for (auto& [placement, queues] : _popupQueue) {
        std::ranges::for_each(queues, &Queue::clear);
    }
    _forcePopup.clear();
    // Reset before the restart, so that whatever the cancellation wakes already finds the flags
    // clear.
    _isShowPopup = false;
    _isForcePopupShowing = false;
    _cancellationTokenSource.Restart();
    Log::Info("All popups and queues have been cleared.");
}

bool PopupService::IsAllPopupShowed(PopupPlacementType placementType) const
{
    return _forcePopup.empty() && std::ranges::all_of(_popupQueue.at(placementType), &Queue::empty);
}

void PopupService::EnqueueForced(PopupQueueItem item)
{
    _forcePopup.push_back(std::move(item));
    if (!_isForcePopupShowing) {
        TryShowForcePopup().Forget();
    }
}

void PopupService::Enqueue(PopupPlacementType placement, PopupType popupType, PopupQueueItem item)
{
    Log::Info("Added popup to queue {}", Engine::EnumName(popupType));
    _popupQueue.at(placement).at(_priorityConfig->GetPriorityByType(popupType)).push_back(std::move(item));
}

Task<> PopupService::TryShowForcePopup()
{
    _isForcePopupShowing = true;
    co_await ShowPopupQueue(&_forcePopup);
    _isForcePopupShowing = false;
}

// A cancelled drain ends without touching the flags: by then they may belong to a newer one.
Task<> PopupService::ShowPopupQueue(Queue* popupQueue)
{
    const CancellationToken token = _cancellationTokenSource.Token();
    while (!popupQueue->empty()) {
        if (_isShowPopup) {
            co_await WaitUntil([this] { return !_isShowPopup; }, token);
            // Checks the queue and the flag afresh, since another drain may have taken the screen
            // or the queue may have been emptied meanwhile.
            continue;
        }
        PopupQueueItem item = std::move(popupQueue->front());
        popupQueue->pop_front();
        _isShowPopup = true;

        const std::optional<ShownPopup> shown = co_await TryShowPopup(std::move(item));
        // TryShowPopup is not given the token, so a cancellation during loading is noticed only
        // here, before the shared flag is touched.
        token.ThrowIfCancellationRequested();
        if (shown) {
            _showPopupSubject.Emit(shown->type);
            co_await AwaitClosePopup(*shown, token);
        } else {
            _isShowPopup = false;
        }
    }
}

Task<std::optional<PopupService::ShownPopup>> PopupService::TryShowPopup(PopupQueueItem item)
{
    std::optional<ShownPopup> shown;
    _isLoadingPopup = true;
    try {
        co_await ShowScreenByType(item.screen, [&](UiScenes::IUiScreen& screen) {
            // A screen that is not a popup makes the cast throw, which ends in the failure branch
            // below.
            auto& popup = dynamic_cast<IPopup&>(screen);
            _isLoadingPopup = false;
            shown = {popup, popup.PopupType()};
            item.setupAction(popup);
        });
        co_return shown;
    } catch (const Engine::OperationCanceled&) {
        // No fault: it was closed and unloaded while its own show was still waiting for something.
    } catch (const std::exception& error) {
        Log::Error("Failed to show popup {}: {}", Engine::TypeName(item.screen), error.what());
        shown.reset();
    }
    _isLoadingPopup = false;
    _resourceProvider->ReturnResource(item.screen).Forget();
    co_return shown;
}

Task<> PopupService::AwaitClosePopup(ShownPopup shown, CancellationToken token)
{
    Log::Info("Added Await Close Popup {}", Engine::EnumName(shown.type));
    // A popup that is gone or already hidden has no further change to wait for, so its close is
    // reported at once.
    if (shown.popup && shown.popup->OnScreen().Value()) {
        co_await shown.popup->OnScreen().Changes().Next(token);
    }
    token.ThrowIfCancellationRequested();
    _isShowPopup = false;
    _hidePopupSubject.Emit(shown.type);
    Log::Info("Close Popup {}", Engine::EnumName(shown.type));
    // A subscriber may have cancelled everything during the emit; the drain must then end here and
    // not take another item.
    token.ThrowIfCancellationRequested();
}

} // namespace Quorbel::Rerudar

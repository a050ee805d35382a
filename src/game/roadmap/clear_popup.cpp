/*
 * Prices the clearing of one plot, takes the payment and starts the clearing. Open fixes the plot,
 * the clearing's number and the price, and OnClear works from those stored values, so Open has to
 * come first. A paid clearing goes through a timer in the money store to the plot's view, and then
 * the brain records the plot.
 */
#include "game/roadmap/clear_popup.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/util/numbers_formater.hpp"
#include "game/roadmap/roadmap_brain.hpp"
#include "game/roadmap/unlocked_item.hpp"

#include <cmath>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(ClearPopup);

void ClearPopup::Configure(Ref<IBusService> busService)
{
    _busService = std::move(busService);
    _confirmBtn->OnClick().Subscribe([this] { OnClear(); }).AddTo(*this);
    for (const Ref<Engine::Button>& button : {_rejectBtn, _closeBtn, _closeBG}) {
        button->OnClick().Subscribe([this] { Close().Forget(); }).AddTo(*this);
    }
}

void ClearPopup::Open(std::string currentTrash, Ref<UnlockedItem> item)
{
    _currentTrash = std::move(currentTrash);
    _currentClearedItem = std::move(item);
    FadeIn().Forget();
    _clearedIndex = _brain->GetClearedID();
    // With the default factors and no income, the first clearing costs 40, the second 40 * 16 =
    // 640 and the third 40 * 81 = 3240.
    _clearedPrice = _clearBaseMultiplier * _busService->GetCurrentCPS(_clearMoneyKey) +
                    _clearBasePrice * static_cast<float>(std::pow(_clearedIndex, 4));
    _clearPriceText->SetText(fmt::format("{} {}<sprite index=1>", Engine::Term("Cleared_code").Translate(),
                                         Util::NumbersFormater::CoinsToCharsFormatter(_clearedPrice)));
    _confirmBtn->SetInteractable(_busService->GetCurrentCoins(_clearMoneyKey) >= _clearedPrice);
}

Task<> ClearPopup::Close()
{
    co_await FadeOut();
}

void ClearPopup::OnClear()
{
    if (!_busService->TrySellCoins(_clearMoneyKey, _clearedPrice)) {
        return;
    }
    const std::string timerKey = TrashClearTimerKey(_currentTrash);
    // The first clearing gets a timer of zero length, the second (4 * 2 - 4) * 120 = 480 seconds
    // by default. It is set before GetTimerData reads it back.
    _busService->SetTimer(timerKey, Time::Now(), std::chrono::seconds(4 * _clearedIndex - 4) * _clearBaseDuration);
    _currentClearedItem->SetClearProgress(_busService->GetTimerData(timerKey));
    _brain->SetClearTrashName(_currentTrash);
    Close().Forget();
}

} // namespace Quorbel::Rerudar

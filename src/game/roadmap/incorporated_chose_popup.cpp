/*
 * Lists the rooms for sale, prices them and turns a paid choice into a build timer. Configure
 * creates the buttons from the saved plots, Open refreshes the prices and notes the plot, and a
 * button press comes back into OnChose with its room and price. The button list and the
 * container's children are reordered together, so bought rooms stand at the end of both.
 */
#include "game/roadmap/incorporated_chose_popup.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "game/economy/money_view.hpp"

#include <algorithm>
#include <cmath>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(IncorporatedChosePopup);

void IncorporatedChosePopup::Configure(Ref<NewRoomsData> data, Ref<IBusService> busService, Buyed onBuyed,
                                       const std::vector<RoadmapSaveData>& saveData, Ref<AllSoundsService> soundService)
{
    _instantiatedBtns.clear();
    CurrentConfig = std::move(data);
    _busService = std::move(busService);
    OnBuyed = std::move(onBuyed);
    _soundService = std::move(soundService);
    CreateButtons(saveData);
    for (const Ref<Engine::Button>& button : {_returnCross, _returnBG}) {
        button->OnClick().Subscribe([this] { Close().Forget(); }).AddTo(*this);
    }
}

void IncorporatedChosePopup::Open(std::string buildKey)
{
    // Income and the number of bought rooms may have changed since the last opening. Bought
    // buttons are skipped, because UpdatePrice would write a price over their label.
    if (!buttonsBeingInited) {
        for (const Ref<IncorporatedChoseBtn>& button : _instantiatedBtns) {
            if (!button->IsPurchased()) {
                button->UpdatePrice(PriceOf(*button->Room()));
            }
        }
    }
    FadeIn().Forget();
    _currentBuilding = std::move(buildKey);
}

Task<> IncorporatedChosePopup::Close()
{
    co_await FadeOut();
}

void IncorporatedChosePopup::OnChose(Asset<Balancer> balancer, Ref<IncorporatedChoseBtn> button, float price)
{
    // Payment comes first: when it is refused, no build id, timer or record is touched and the
    // popup stays open.
    if (!_busService->TrySellCoins(balancer->OpenMoneyKey(), price)) {
        _soundService->PlaySound(ESoundType::Deny);
        return;
    }
    // A room keeps the place that it has: a second place would raise the prices of its saved props.
    if (!_busService->GetRoomBuildId(balancer->_moneyKey(), balancer->RoomName())) {
        _busService->SetRoomBuildId(balancer->_moneyKey(), balancer->RoomName());
    }
    const int buildId = _busService->GetRoomBuildId(balancer->_moneyKey(), balancer->RoomName()).value_or(0);
    // With the default base of 180, a build id of 2 gives 2 * 180 * 4 = 1440 seconds. The timer
    // has to exist before OnBuyed, since the brain reads it there to show the progress.
    _busService->SetTimer(IncorpBuildTimerKey(_currentBuilding), Time::Now(),
                          std::chrono::seconds(buildId) * _baseDuration * 4);
    OnBuyed(_currentBuilding, balancer->RoomName());
    button->SetBuyed();
    MoveToEnd(*button);
    Close().Forget();
    _soundService->PlaySound(ESoundType::ClinkingOfCoins);
}

void IncorporatedChosePopup::UpdMoneViews()
{
    for (const Ref<MoneyView>& view : _moneyViews) {
        view->UpdateView();
    }
}

void IncorporatedChosePopup::CreateButtons(const std::vector<RoadmapSaveData>& saveData)
{
    buttonsBeingInited = true;
    for (const Asset<Balancer>& room : CurrentConfig->Rooms) {
        if (room->RoomName() == _ignoreKey) {
            continue;
        }
        const auto button = Engine::Instantiate(_pfb, _container->Content())->GetComponent<IncorporatedChoseBtn>();
        button->Configure(
            [popup = Ref<IncorporatedChosePopup>(*this)](Asset<Balancer> chosen, Ref<IncorporatedChoseBtn> pressed,
                                                         float price) {
                if (popup) {
                    popup->OnChose(std::move(chosen), std::move(pressed), price);
                }
            },
            room);
        _instantiatedBtns.push_back(button);
        if (std::ranges::find(saveData, room->RoomName(), &RoadmapSaveData::RoomKey) != saveData.end()) {
            button->SetBuyed();
        } else {
            button->UpdatePrice(PriceOf(*room));
        }
    }
    // MoveToEnd rotates the list, so the loop walks a copy. From A (bought), B, C (bought) it
    // makes B, C, A and then B, A, C: the bought rooms keep their order among themselves.
    for (const Ref<IncorporatedChoseBtn>& button : std::vector(_instantiatedBtns)) {
        if (button->IsPurchased()) {
            MoveToEnd(*button);
        }
    }
    buttonsBeingInited = false;
}

// With the default factors and no income, the price is 0 when GetBuyedIncsCount gives 0, 110 for 1
// and 110 * 16 = 1760 for 2.
float IncorporatedChosePopup::PriceOf(const Balancer& room) const
{
    return _busService->GetCurrentCPS(room._moneyKey()) * _basePriceMultiplier +
           _basePriceBuild * static_cast<float>(std::pow(_busService->GetBuyedIncsCount(), 4));
}

// The button has to be in the list, because std::next may not be applied to its end. Moving B in
// A, B, C, D gives A, C, D, B.
void IncorporatedChosePopup::MoveToEnd(IncorporatedChoseBtn& button)
{
    button.Object().SetSiblingIndex(_container->Content().Children().size() - 1);
    const auto place = std::ranges::find(_instantiatedBtns, Ref<IncorporatedChoseBtn>(button));
    std::rotate(place, std::next(place), _instantiatedBtns.end());
}

} // namespace Quorbel::Rerudar

/*
 * Sells prop levels and carries each sale to the money store, the save, the room and the rows.
 * Configure needs RoomProps already completed by PropsBrain, because the rows are made from its
 * entries. UpgradeProp takes payment, raises the level, saves and announces it, then refreshes the
 * showcase, the rows and the controller. PropsBrain answers the announcement by queueing a new
 * grade, which OnClosed has it show.
 */
#include "game/rooms/shop/local_room_shop.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "game/economy/balance/balancer.hpp"
#include "game/economy/bus_service.hpp"
#include "game/narrative/room_narrative_record_player.hpp"
#include "game/rooms/brain/room_brain.hpp"
#include "game/rooms/props/props_brain.hpp"
#include "game/rooms/shop/room_shop_btn.hpp"
#include "game/rooms/shop/showcase.hpp"

#include <cmath>

namespace Quorbel::Rerudar {
namespace {

constexpr std::string_view ElevenSlotKey = "Item 11";

} // namespace

ENGINE_REGISTER_COMPONENT(LocalRoomShop);

void LocalRoomShop::Construct(Ref<IBusService> bridgeService, Ref<ISaveService> saveService,
                              Ref<AllSoundsService> soundService, Ref<RoomNarrativeRecordPlayer> roomNarrative)
{
    _bridgeService = std::move(bridgeService);
    _saveService = std::move(saveService);
    _soundService = std::move(soundService);
    _roomNarrative = std::move(roomNarrative);
}

void LocalRoomShop::Configure(std::shared_ptr<RoomProps> data, Ref<PropsBrain> view, Asset<Balancer> balancer)
{
    _roomPropsData = std::move(data);
    _propsBrain = std::move(view);
    _balancer = std::move(balancer);
    _roomBrain->Configure(_balancer, *this);
    _buildId = _bridgeService->GetRoomBuildId(_balancer->_moneyKey(), _balancer->RoomName()).value_or(0);
    CreateRows();
    UpdatePrices();
    _fiveSlotKey = _balancer->RoomName() == "Smoke Room" ? "Item 4" : "Item 5";
    Log::Warning("FiveSlotKey {}", _fiveSlotKey);
}

bool LocalRoomShop::UpgradeProp(const RoomShopBtn& row)
{
    const ShopBtnData offer = row.CashedData();
    TellStoryOf(offer.Key);
    // The income is counted on the build that the money store holds at the moment of paying.
    const int buildId = _bridgeService->GetRoomBuildId(_balancer->_moneyKey(), _balancer->RoomName()).value_or(0);
    // IsMax is tested first, so a prop at its last level takes no coins. A price of 99.9 takes 99.
    if (offer.IsMax || !_bridgeService->TrySellCoins(_balancer->_moneyKey(), std::trunc(offer.Price))) {
        return false;
    }

    PropData& prop = _roomPropsData->at(offer.Key);
    ++prop.CurrentLevel;
    SaveRoomProps(*_saveService, _balancer->RoomName(), *_roomPropsData);
    const int levelBefore = prop.CurrentLevel - 1;
    // Level 0 counts as no income, so a first purchase adds the whole income of level 1. Later
    // ones add the difference: going from 5 to 8 adds 3.
    const float incomeBefore = levelBefore > 0 ? _balancer->GetCPS(prop.CurrentID, levelBefore, buildId) : 0.0F;
    const float increase = _balancer->GetCPS(prop.CurrentID, prop.CurrentLevel, buildId) - incomeBefore;
    _propsUpgraded.Emit(*_roomPropsData, false);
    _bridgeService->UpdateCPSIncrease(_balancer->_moneyKey(), _balancer->RoomName(), increase);

    Present(offer.Key, prop.CurrentLevel);
    UpdateRowAndNext(static_cast<std::size_t>(row.Hash));
    // The sale lowered the balance, which can put other rows out of reach too.
    UpdatePrices();
    _roomBrain->UpdateStateText();
    _roomBrain->UpdateData();
    return true;
}

void LocalRoomShop::UpdatePrices()
{
    const float balance = _bridgeService->GetCurrentCoins(_balancer->_moneyKey());
    for (const auto& row : _optimizedBtns) {
        row->UpdateBuyState(balance);
    }
}

const MoneyContainer& LocalRoomShop::MoneyContainer() const
{
    return *_balancer->MoneyContainer;
}

void LocalRoomShop::OnOpening()
{
    // The rows follow the balance once a second; one that the player opens must be right at once.
    UpdatePrices();
    _showcase->Open();
}

void LocalRoomShop::OnClosing()
{
    _showcase->Close();
}

void LocalRoomShop::OnClosed()
{
    _showcase->Unwrap();
    // With no grade waiting, this goes straight on to the zoom.
    _propsBrain->QueuepropsUpgrade().Forget();
}

// A saved prop that the room no longer has stays in the save, but gets no row.
void LocalRoomShop::CreateRows()
{
    // Each row depends on the one before it: levels 2, 0, 0 give unlocked, unlocked, locked. An
    // entry that gets no row leaves the flag as it was.
    bool isUnlocked = true;
    for (const auto& [key, prop] : *_roomPropsData) {
        if (_propsBrain->FindProp(key)) {
            const auto row = Engine::Instantiate(_shopBtn, _scrollRect->Content())->GetComponent<RoomShopBtn>();
            row->ConfigureBtn(DescribeRow(key), *this, isUnlocked, _soundService);
            // The row's index in _optimizedBtns, by which UpgradeProp finds it again. It is taken
            // before the push, so the first row gets 0.
            row->Hash = static_cast<std::int16_t>(_optimizedBtns.size());
            _optimizedBtns.push_back(row);
            isUnlocked = prop.CurrentLevel > 0;
        }
    }
}

void LocalRoomShop::Present(const std::string& key, int level)
{
    // The keys come from rows, and CreateRows makes a row only for a prop that FindProp knows, so
    // the result is not null here.
    const PropView& prop = *_propsBrain->FindProp(key);
    // The grade follows from the new level, not from CurrentGradeNumber, since the room keeps the
    // old look while the panel is open.
    _showcase->Present(prop, prop.GetCurrentGrade(level, _balancer->GetGradeSwichLevel(_buildId)), level);
}

void LocalRoomShop::UpdateRowAndNext(std::size_t index)
{
    for (const std::size_t shown : {index, index + 1}) {
        // The last row has none below it. Passing true unlocks the next row, now that the prop
        // above it has been bought.
        if (shown < _optimizedBtns.size()) {
            const Ref<RoomShopBtn>& row = _optimizedBtns[shown];
            row->UpdateBtn(DescribeRow(row->CashedData().Key), true);
        }
    }
}

ShopBtnData LocalRoomShop::DescribeRow(const std::string& key) const
{
    auto row = ShopBtnData::Of(_roomPropsData->at(key), *_propsBrain->FindProp(key), *_balancer, _buildId);
    Log::Warning("balancer = {0} and in = {0}", row.CoinsPerSeconds);
    return row;
}

// Reaching for one of two props brings on the later scenes of a room's story, whether or not it can be paid for.
void LocalRoomShop::TellStoryOf(const std::string& key)
{
    // This key was chosen for the room in Configure, while the other is the same in each room.
    // Scene 0 is started by TestStarter.
    if (key == _fiveSlotKey) {
        _roomNarrative->ForceNarrative(_balancer->RoomName(), 1);
    } else if (key == ElevenSlotKey) {
        _roomNarrative->ForceNarrative(_balancer->RoomName(), 2);
    }
}

} // namespace Quorbel::Rerudar

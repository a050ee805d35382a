/*
 * Connects the buttons to the two shops, so that opening one from the bar closes the other. The
 * bar's buttons toggle their shop and do nothing while either fades, whereas the close buttons
 * call Close directly.
 */
#include "game/rooms/shop/shop_type_selector.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "game/narrative/room_narrative_record_player.hpp"
#include "game/rooms/boosters/boosters_shop.hpp"
#include "game/rooms/shop/local_room_shop.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(ShopTypeSelector);

void ShopTypeSelector::Construct(Ref<RoomNarrativeRecordPlayer> roomNarrativeRecordPlayer)
{
    _roomNarrativeRecordPlayer = std::move(roomNarrativeRecordPlayer);
}

void ShopTypeSelector::Start()
{
    _localRoomShopButton->OnClick().Subscribe([this] { ToggleRoomShop(); }).AddTo(*this);
    _boostersShopButton->OnClick().Subscribe([this] { ToggleBoosters(); }).AddTo(*this);
    for (const auto& button : _closeBoosterButtons) {
        button->OnClick().Subscribe([this] { _boostersShop->Close(); }).AddTo(*this);
    }
    for (const auto& button : _closeLocalRoomShopButtons) {
        button->OnClick().Subscribe([this] { _localRoomShop->Close(); }).AddTo(*this);
    }
    // Construct must have run before Start, because the player is used here.
    _roomNarrativeRecordPlayer->AddedUpgradeButtonRect(UpdateButtonType::SHOP_ROOM, _localRoomShopButton->Object());
}

void ShopTypeSelector::ToggleRoomShop()
{
    if (IsFading()) {
        return;
    }
    if (_localRoomShop->IsOpen()) {
        _localRoomShop->Close();
        // Sent right after Close is called, without waiting for the fade. The close buttons and
        // the switch to the boosters do not send it.
        _hideRoomShop.Emit();
    } else {
        _localRoomShop->Open();
        // One shop fades in while the other fades out, and both bar buttons stay blocked until
        // neither is fading.
        _boostersShop->Close();
    }
}

void ShopTypeSelector::ToggleBoosters()
{
    if (IsFading()) {
        return;
    }
    if (_boostersShop->IsOpen()) {
        _boostersShop->Close();
    } else {
        _boostersShop->Open();
        _localRoomShop->Close();
    }
}

// A shop that is still fading in cannot be closed, so the other must not open over it.
bool ShopTypeSelector::IsFading() const
{
    return _localRoomShop->DoProcess() || _boostersShop->DoProcess();
}

} // namespace Quorbel::Rerudar

#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

#include <vector>

namespace Engine {
class Button;
}

namespace Quorbel::Rerudar {

class BoostersShop;
class LocalRoomShop;
class RoomNarrativeRecordPlayer;

/// Opens and closes the room's two shops, so that no more than one is ever open.
class ShopTypeSelector final : public Engine::Component {
public:
    void Construct(Ref<RoomNarrativeRecordPlayer> roomNarrativeRecordPlayer);

    /// The prop shop has been closed with its own button of the bar.
    Observable<> OnHideRoomShop() const { return _hideRoomShop; }

private:
    void Start() override;

    void ToggleRoomShop();
    void ToggleBoosters();
    bool IsFading() const;

    Ref<BoostersShop> _boostersShop;
    Ref<LocalRoomShop> _localRoomShop;
    Ref<Engine::Button> _boostersShopButton;
    Ref<Engine::Button> _localRoomShopButton;
    std::vector<Ref<Engine::Button>> _closeBoosterButtons;
    std::vector<Ref<Engine::Button>> _closeLocalRoomShopButtons;

    Ref<RoomNarrativeRecordPlayer> _roomNarrativeRecordPlayer;
    Subject<> _hideRoomShop;

    ENGINE_FIELDS(ShopTypeSelector, (), _boostersShop, _localRoomShop, _boostersShopButton, _localRoomShopButton,
                  _closeBoosterButtons, _closeLocalRoomShopButtons)
};

} // namespace Quorbel::Rerudar

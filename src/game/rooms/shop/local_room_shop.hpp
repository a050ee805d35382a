#pragma once

#include "engine/assets/content_reference.hpp"
#include "game/economy/props_saves.hpp"
#include "game/rooms/shop/shop_panel.hpp"
#include "services/audio/all_sounds_service.hpp"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class ScrollView;
} // namespace Engine

namespace Quorbel::Rerudar {

class Balancer;
class IBusService;
class MoneyContainer;
class PropsBrain;
class RoomBrain;
class RoomNarrativeRecordPlayer;
class RoomShopBtn;
class Showcase;
struct ShopBtnData;

/// The prop shop: a row for each prop of the room, which sells its next level. A row is locked until the prop above it
/// has been bought. Each purchase answers in the showcase; a new look is shown once the panel has closed.
class LocalRoomShop final : public AShopPanel {
public:
    void Construct(Ref<IBusService> bridgeService, Ref<ISaveService> saveService, Ref<AllSoundsService> soundService,
                   Ref<RoomNarrativeRecordPlayer> roomNarrative);

    /// Starts the room's controller, too. The props stay shared with `view`.
    void Configure(std::shared_ptr<RoomProps> data, Ref<PropsBrain> view, Asset<Balancer> balancer);

    /// Sells the next level of a row's prop for the whole part of its price. False, and nothing paid, when the prop is
    /// at its last level or the balance falls short.
    bool UpgradeProp(const RoomShopBtn& row);

    /// Marks each row as affordable or not.
    void UpdatePrices();

    /// The room's props after a purchase, and `false`: it is not their first showing.
    Observable<const RoomProps&, bool> OnPropsUpgraded() const { return _propsUpgraded; }

    Ref<RoomBrain> Room() const { return _roomBrain; }
    const Rerudar::MoneyContainer& MoneyContainer() const;
    const Engine::Prefab& RowTemplate() const { return _shopBtn; }

private:
    void OnOpening() override;
    void OnClosing() override;
    void OnClosed() override;

    void CreateRows();
    void Present(const std::string& key, int level);
    /// Describes the bought row again, and frees the one below it.
    void UpdateRowAndNext(std::size_t index);
    ShopBtnData DescribeRow(const std::string& key) const;
    void TellStoryOf(const std::string& key);

    Ref<RoomBrain> _roomBrain;
    Ref<Engine::ScrollView> _scrollRect;
    Engine::Prefab _shopBtn;
    /// The panel's own close button, which the `ShopTypeSelector` listens to.
    Ref<Engine::Button> _closeShop;
    Ref<Showcase> _showcase;

    Ref<IBusService> _bridgeService;
    Ref<ISaveService> _saveService;
    Ref<AllSoundsService> _soundService;
    Ref<RoomNarrativeRecordPlayer> _roomNarrative;

    Asset<Balancer> _balancer;
    std::shared_ptr<RoomProps> _roomPropsData;
    Ref<PropsBrain> _propsBrain;
    std::vector<Ref<RoomShopBtn>> _optimizedBtns;
    int _buildId = 0;
    std::string _fiveSlotKey;
    Subject<const RoomProps&, bool> _propsUpgraded;

    ENGINE_FIELDS(LocalRoomShop, (AShopPanel), _roomBrain, _scrollRect, _shopBtn, _closeShop, _showcase)
};

} // namespace Quorbel::Rerudar

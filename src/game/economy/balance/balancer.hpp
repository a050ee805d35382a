#pragma once

#include "engine/assets/content_reference.hpp"
#include "game/economy/balance/booster_settings.hpp"
#include "game/economy/balance/builded_id_data.hpp"
#include "game/economy/balance/click_config.hpp"
#include "game/economy/balance/vfx_room_data.hpp"
#include "game/economy/money_container.hpp"

namespace Quorbel::Rerudar {

class BakeBalanceDataHolder;

/// The configuration of one room. It lasts for the whole run, so it refers to its pictures without holding them.
///
/// A prop's id is its place in the room's list, and its level is 0 until it is bought. A build id is the room's place
/// in the build order of its currency (`IBusService::GetRoomBuildId`); -1 reads as 0.
class Balancer final : public Engine::AAsset {
public:
    /// Its key in every save, and the address of its props.
    const std::string& RoomName() const { return _roomName; }
    Engine::Prefab Props() const { return Engine::Prefab(_roomName); }
    const std::string& _moneyKey() const { return MoneyContainer->MoneyKey; }
    /// The currency that pays for building it.
    const std::string& OpenMoneyKey() const { return _openMoneyKey; }

    /// The price of the level after this one. Outside the tables it logs an error and answers -1.
    float GetPrice(int id, int level, int buildId) const;
    /// The income per second at this level. Outside the tables it logs an error and answers 1.
    float GetCPS(int id, int level, int buildId) const;
    /// The level whose figures a prop at this one goes by: the last that the currency's tables cover, for a level
    /// beyond them, as an old or damaged save can hold. Any other level, and any level of a currency without tables, is
    /// itself.
    int CoveredLevel(int level) const;

    /// Build ids past the end of the room's list use its last entry.
    const BuildedIdData& GetBuildIdFromId(int id) const;
    int GetGradeSwichLevel(int buildId) const { return GetBuildIdFromId(buildId).GradeSwichLevel; }
    int GetMaxLevel(int buildId) const { return GetBuildIdFromId(buildId).MaxLevel; }

    BakeBalanceDataHolder& TablesHolder() const { return *_bakeBalanceDataHolder; }

    // The three assets are never null.
    Asset<Rerudar::MoneyContainer> MoneyContainer;
    Asset<Rerudar::ClickConfig> ClickConfig = std::make_shared<Rerudar::ClickConfig>();
    Asset<BoosterSettings> BoosterDatas = std::make_shared<BoosterSettings>();

    /// By grade number.
    std::vector<Asset<VFXRoomData>> VFXRoomDatas;
    int MaximumOfflineTimeHours = 24;
    Engine::SpriteReference RoadmapBuilding;
    /// When set, it stands on the roadmap in place of the picture.
    Engine::Prefab RoadmapBuildingTemplate;

private:
    void Validate() override;

    std::string _roomName;
    std::string _openMoneyKey;
    std::vector<Asset<BuildedIdData>> _buildedIds;
    Asset<BuildedIdData> _baseBuildedData = std::make_shared<BuildedIdData>();
    Asset<BakeBalanceDataHolder> _bakeBalanceDataHolder;

    ENGINE_FIELDS(Balancer, (), _roomName, _openMoneyKey, MaximumOfflineTimeHours, _buildedIds, _baseBuildedData,
                  BoosterDatas, ClickConfig, VFXRoomDatas, RoadmapBuilding, RoadmapBuildingTemplate, MoneyContainer,
                  _bakeBalanceDataHolder)
};

} // namespace Quorbel::Rerudar

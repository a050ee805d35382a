#pragma once

#include "framework/util/weighted_list.hpp"
#include "game/events/rewards/event_reward_so.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Quorbel::Rerudar {

namespace Peristence {
class ISaveService;
}

/// One entry of a chest. An entry whose item is a chest stands for that chest's own entries.
struct ChestRewardItem {
    Asset<EventRewardSO> Item;
    int Weight = 1;
    /// Due once this many drawn results of its rarity have gathered; 0 for never.
    int GuaranteedAfterRolls = 0;

    bool operator==(const ChestRewardItem&) const = default;

    ENGINE_FIELDS(ChestRewardItem, (), Item, Weight, GuaranteedAfterRolls)
};

/// The counters of one chest, by its name.
struct ChestRollsSaveData {
    static constexpr std::size_t RarityCount = 6;

    std::string ChestUID;
    int RollsTotal = 0;
    /// Per rarity: the results that were not rigged.
    std::vector<int> RollsPerRarityTotal = std::vector<int>(RarityCount);
    /// Per rarity: drawn results not yet spent on a guarantee.
    std::vector<int> RollsPerRarity = std::vector<int>(RarityCount);

    ENGINE_FIELDS(ChestRollsSaveData, (), ChestUID, RollsTotal, RollsPerRarityTotal, RollsPerRarity)
};

struct ChestsSaveData {
    std::vector<ChestRollsSaveData> Chests;

    ENGINE_FIELDS(ChestsSaveData, (), Chests)
};

inline constexpr std::string_view ChestsSaveKey = "ChestsSaveData";

/// Every chest's record that can be read, each with counter lists of six; a damaged record costs only itself.
ChestsSaveData LoadChestsSaveData(const Peristence::ISaveService& saveService);

/// A chest of rewards. Its first rolls may be scripted; after that, an entry with a guarantee comes once enough results
/// of its rarity have been drawn, and otherwise the entries are drawn by weight. Every roll is counted and saved under
/// the chest's name.
class EventRewardChestSO final : public EventRewardSO {
public:
    /// The save service of every chest. The chest screen gives it before any roll.
    static void SetupServices(Ref<Peristence::ISaveService> save);

    /// One counted and saved roll. None when the chest has nothing of positive weight.
    Asset<EventRewardSO> RollChest();

    /// A draw for show: it counts and saves nothing.
    Asset<EventRewardSO> GetRandomReward();

    /// Adds this chest's entries, those of the chests inside it in their place.
    void UnpackIntoList(WeightedList<ChestRewardItem>& list) const;

    /// The name under which its counters are saved.
    std::string ChestUID() const;

    std::vector<ChestRewardItem> RewardItems;
    /// Entry r, when set, is the result of roll number r.
    std::vector<Asset<EventRewardSO>> RiggedRewards;

private:
    void Validate() override;
    const WeightedList<ChestRewardItem>& Flattened();

    std::optional<WeightedList<ChestRewardItem>> _flattened;

    ENGINE_FIELDS(EventRewardChestSO, (EventRewardSO), RewardItems, RiggedRewards)
};

} // namespace Quorbel::Rerudar

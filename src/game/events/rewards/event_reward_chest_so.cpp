/*
 * Rolls rewards out of a chest and keeps the counters that steer later rolls. RollChest loads the
 * saved records, finds or adds the one for this chest, picks a result and saves all records again,
 * since every chest shares one save key. A result comes from the scripted list, else from an entry
 * whose guarantee is due, else from a weighted draw. Both of the latter use the flattened list, in
 * which nested chests are replaced by their entries. SetupServices must have run before the first
 * roll.
 */
#include "game/events/rewards/event_reward_chest_so.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/core/runtime.hpp"
#include "services/save/save_service.hpp"

#include <algorithm>
#include <stdexcept>

namespace Quorbel::Rerudar {
namespace {

struct ChestState {
    Ref<ISaveService> SaveService;
};

/// A record as it was stored: its lists hold what the text holds, and nothing else.
struct StoredChestRolls {
    std::string ChestUID;
    int RollsTotal = 0;
    std::vector<int> RollsPerRarityTotal;
    std::vector<int> RollsPerRarity;

    ENGINE_FIELDS(StoredChestRolls, (), ChestUID, RollsTotal, RollsPerRarityTotal, RollsPerRarity)
};

// Brings a stored list to the length that RarityIndex may index: two counters gain four zeros, and
// anything past the sixth is dropped.
std::vector<int> SixCounters(std::vector<int> counters)
{
    counters.resize(ChestRollsSaveData::RarityCount);
    return counters;
}

} // namespace

ChestsSaveData LoadChestsSaveData(const ISaveService& saveService)
{
    auto read = [](const Engine::Json::Value& json, ChestsSaveData& data) {
        for (const Engine::Json::Value& member : json.Members()) {
            if (member.Name() != "Chests") {
                continue;
            }
            for (const Engine::Json::Value& stored : member.Items()) {
                // Caught per record, so that one unreadable chest is logged and skipped while the
                // loop goes on to the next.
                try {
                    StoredChestRolls record;
                    Engine::Json::Read(stored, record);
                    data.Chests.push_back({std::move(record.ChestUID), record.RollsTotal,
                                           SixCounters(std::move(record.RollsPerRarityTotal)),
                                           SixCounters(std::move(record.RollsPerRarity))});
                } catch (const Engine::Json::Error& error) {
                    Log::Error("Failed to deserialize a chest of key '{}': {}", ChestsSaveKey, error.what());
                }
            }
        }
    };
    return saveService.FastLoadWith<ChestsSaveData>(std::string(ChestsSaveKey), read).value_or(ChestsSaveData{});
}

namespace {

std::size_t RarityIndex(const EventRewardSO& reward)
{
    // A rarity beyond the sixth is counted with the sixth, which keeps the index inside the
    // counter lists.
    return std::min(static_cast<std::size_t>(reward.Rarity()), ChestRollsSaveData::RarityCount - 1);
}

// Searches depth first for `sought` among the chests inside `chest`. `seen` keeps a chest from
// being walked twice, so the search ends even where chests contain each other.
bool Contains(const EventRewardChestSO& chest, const EventRewardChestSO& sought,
              std::vector<const EventRewardSO*>& seen)
{
    for (const ChestRewardItem& entry : chest.RewardItems) {
        const auto* inner = dynamic_cast<const EventRewardChestSO*>(entry.Item.get());
        if (!inner || std::ranges::find(seen, inner) != seen.end()) {
            continue;
        }
        if (inner == &sought) {
            return true;
        }
        seen.push_back(inner);
        if (Contains(*inner, sought, seen)) {
            return true;
        }
    }
    return false;
}

} // namespace

ENGINE_REGISTER_ASSET(EventRewardChestSO);

void EventRewardChestSO::SetupServices(Ref<ISaveService> save)
{
    Engine::Runtime::Get<ChestState>().SaveService = std::move(save);
}

std::string EventRewardChestSO::ChestUID() const
{
    const std::string& address = Address();
    // The part after the last slash: a/b/gold gives gold. Without a slash, find_last_of returns
    // npos, adding 1 wraps it to 0, and the whole address is the name. Chests with the same last
    // part share one record.
    return address.substr(address.find_last_of('/') + 1);
}

void EventRewardChestSO::UnpackIntoList(WeightedList<ChestRewardItem>& list) const
{
    for (const ChestRewardItem& entry : RewardItems) {
        if (const auto* inner = dynamic_cast<const EventRewardChestSO*>(entry.Item.get())) {
            // The weight of the nested chest's own entry plays no part. An item of weight 3 beside
            // a chest holding two items of weight 1 gives a list of 3, 1 and 1.
            inner->UnpackIntoList(list);
        } else {
            list.Add(entry, static_cast<float>(entry.Weight));
        }
    }
}

const WeightedList<ChestRewardItem>& EventRewardChestSO::Flattened()
{
    // Built on first use and then kept, so a later change to RewardItems, here or in a nested
    // chest, does not reach the list.
    if (!_flattened) {
        UnpackIntoList(_flattened.emplace());
    }
    return *_flattened;
}

Asset<EventRewardSO> EventRewardChestSO::GetRandomReward()
{
    return Flattened().GetRandom().Item;
}

Asset<EventRewardSO> EventRewardChestSO::RollChest()
{
    const auto& saveService = Engine::Runtime::Get<ChestState>().SaveService;
    if (!saveService) {
        throw std::logic_error("A chest is rolled before it has a save service");
    }
    ChestsSaveData saved = LoadChestsSaveData(*saveService);
    const std::string uid = ChestUID();
    auto record = std::ranges::find(saved.Chests, uid, &ChestRollsSaveData::ChestUID);
    if (record == saved.Chests.end()) {
        saved.Chests.push_back({.ChestUID = uid});
        // Taken after the push, which may move the records and leave older iterators dangling.
        record = std::prev(saved.Chests.end());
    }
    // The roll number is the count before this roll, so the first roll is number 0 and takes
    // RiggedRewards[0].
    const int roll = record->RollsTotal++;

    Asset<EventRewardSO> result;
    // An unset entry falls through to an ordinary roll. A scripted result raises RollsTotal but
    // leaves the rarity counters alone.
    if (roll >= 0 && static_cast<std::size_t>(roll) < RiggedRewards.size() && RiggedRewards[roll]) {
        result = RiggedRewards[roll];
    } else {
        std::vector<ChestRewardItem> due;
        Flattened().ForEach([&](const ChestRewardItem& entry, float) {
            // With a guarantee of 3, three drawn results of that rarity bring the counter to 3,
            // and the next unscripted roll must give a due entry.
            if (entry.GuaranteedAfterRolls > 0 &&
                record->RollsPerRarity[RarityIndex(*entry.Item)] >= entry.GuaranteedAfterRolls) {
                due.push_back(entry);
            }
        });
        if (!due.empty()) {
            // Weights do not matter among due entries; the pick is by index.
            const ChestRewardItem& picked = due[Engine::Random::Range(0, static_cast<int>(due.size()))];
            const std::size_t rarity = RarityIndex(*picked.Item);
            record->RollsPerRarityTotal[rarity] += 1;
            // Pays for the guarantee: a counter of 3 with a guarantee of 3 falls back to 0. The
            // guaranteed result itself is not added here, only to the total.
            record->RollsPerRarity[rarity] -= picked.GuaranteedAfterRolls;
            result = picked.Item;
        } else if (const ChestRewardItem drawn = Flattened().GetRandom(); drawn.Item) {
            const std::size_t rarity = RarityIndex(*drawn.Item);
            record->RollsPerRarity[rarity] += 1;
            record->RollsPerRarityTotal[rarity] += 1;
            result = drawn.Item;
        }
    }
    // Saved even when the result is none, so the roll still counts. `record` points into `saved`,
    // so it must not be used after this move.
    saveService->SaveAsync(std::string(ChestsSaveKey), std::move(saved)).Forget();
    return result;
}

void EventRewardChestSO::Validate()
{
    std::vector<const EventRewardSO*> seen;
    // Has to come before UnpackIntoList below, which would recurse without end on a chest that
    // contains itself.
    if (Contains(*this, *this, seen)) {
        throw std::invalid_argument("the chest contains itself");
    }
    for (const ChestRewardItem& entry : RewardItems) {
        if (!entry.Item) {
            throw std::invalid_argument("a chest entry has no Item");
        }
    }
    WeightedList<ChestRewardItem> flattened;
    UnpackIntoList(flattened);
    if (flattened.Count() == 0) {
        throw std::invalid_argument("the chest holds nothing of positive weight");
    }
    for (const Asset<EventRewardSO>& rigged : RiggedRewards) {
        if (dynamic_cast<const EventRewardChestSO*>(rigged.get())) {
            throw std::invalid_argument("a chest in RiggedRewards would give nothing");
        }
    }
}

} // namespace Quorbel::Rerudar

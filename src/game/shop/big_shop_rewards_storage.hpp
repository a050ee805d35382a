#pragma once

#include "engine/serialization/fields.hpp"
#include "framework/prelude.hpp"

#include <optional>

namespace Quorbel::Rerudar {

/// The kinds of free and advert rewards of the big shop, each limited by a counter of its own. Saved as their numbers.
enum class ERewardType { None = 0, BucksForFree = 1, BucksForWatchingAds = 2, CoinsForWatchingAds = 3 };
ENGINE_ENUM(ERewardType, None, BucksForFree, BucksForWatchingAds, CoinsForWatchingAds)

/// How many times each kind of reward can still be taken. The counters are refilled at a start once a day has passed.
class IBigShopRewardsStorage {
public:
    virtual ~IBigShopRewardsStorage() = default;

    /// Whether some counter is above 0.
    virtual bool ExistAnyRewards() const = 0;
    virtual const ReactiveProperty<int>& GetValue(ERewardType type) const = 0;
    /// Replaces the saved record with the start values. Only the refill calls it, before the counters are loaded.
    virtual void SetStartValues() = 0;
    /// Takes `value` only when the counter holds that much.
    virtual bool TryDecreaseResource(ERewardType type, int value) = 0;
    /// Nothing when the type has no limit.
    virtual std::optional<int> TryGetLimit(ERewardType type) const = 0;
};

/// The daily refill of the big shop's counters. It has nothing to call: it works at boot.
class IDailyRewardsBigShop {
public:
    virtual ~IDailyRewardsBigShop() = default;
};

} // namespace Quorbel::Rerudar

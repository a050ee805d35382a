#pragma once

#include "framework/zarnoc/custom_boot_initializable.hpp"
#include "game/shop/big_shop_rewards_storage.hpp"
#include "game/shop/products/product.hpp"
#include "services/save/save_service.hpp"

#include <map>
#include <vector>

namespace Quorbel::Rerudar::View::Services::DailyRewardsMainShop {

using RewardValues = std::map<ERewardType, int>;

/// The counters of the big shop's rewards, saved whole at every change.
class BigShopRewardsStorage final : public IBigShopRewardsStorage, public ICustomBootInitializable {
public:
    static constexpr const char* Filename = "DailyRewardsStorage";

    struct Entry {
        ERewardType RewardType = ERewardType::None;
        int Amount = 0;

        ENGINE_FIELDS(Entry, (), RewardType, Amount)
    };

    struct Data {
        std::vector<Entry> Currencies;

        ENGINE_FIELDS(Data, (), Currencies)
    };

    BigShopRewardsStorage(Ref<ISaveService> saveService, Named<"rewardInitialValues", RewardValues> initialValues,
                          Named<"rewardLimits", RewardValues> limits);

    bool ExistAnyRewards() const override;
    const ReactiveProperty<int>& GetValue(ERewardType type) const override;
    void SetStartValues() override;
    bool TryDecreaseResource(ERewardType type, int value) override;
    std::optional<int> TryGetLimit(ERewardType type) const override;

    Task<> BootInitializeAsync() override;

private:
    /// The record as saved, kept to what can be read: entries of unknown or repeated types are left out, and a type
    /// that it lacks is added at 0 and saved, to be filled by the next refill.
    Data Load();

    Ref<ISaveService> _saveService;
    RewardValues _rewardInitialValues;
    RewardValues _rewardLimits;
    std::map<ERewardType, ReactiveProperty<int>> _currencies;
    Data _saveData;
    std::vector<Subscription> _subscriptions;
};

/// Refills the big shop's counters at a start when a day or more has passed since the last refill.
class DailyRewardsBigShop final : public IDailyRewardsBigShop, public ICustomBootInitializable {
public:
    static constexpr const char* _lastUpdateKey = "LastDailyRewardsBigShop";

    using Products = std::vector<Asset<ARerudarProduct>>;

    DailyRewardsBigShop(Ref<ISaveService> saveService, Named<"products", Products> products,
                        Ref<IBigShopRewardsStorage> storage);

    Task<> BootInitializeAsync() override;

private:
    Ref<ISaveService> _saveService;
    /// The products whose takes the counters limit. Kept for whoever lists the big shop; the refill needs none.
    Products _products;
    Ref<IBigShopRewardsStorage> _storage;
    DateTime _lastUpdateTime;
};

} // namespace Quorbel::Rerudar::View::Services::DailyRewardsMainShop

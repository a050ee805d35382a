/*
 * Lets an asset set up the big shop's daily rewards. Start values and limits are kept as lists of
 * rows, which are turned into collections keyed by reward type, once to validate them and again to
 * hand them to the storage. Both services are also registered as boot steps.
 */
#include "engine/assets/asset_type.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "game/shop/big_shop/big_shop_rewards.hpp"

namespace Quorbel::Rerudar::View::Services::DailyRewardsMainShop {
namespace {

// One row of either list. A row left at its defaults counts as type `None`, so two such rows in a
// list are a duplicate.
struct RewardValue {
    ERewardType RewardType = ERewardType::None;
    int Value = 0;

    ENGINE_FIELDS(RewardValue, (), RewardType, Value)
};

/// Registers the big shop's reward counters and their daily refill, with the counters' start values and limits.
class DailyRewardsBigShopInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<DailyRewardsBigShop>().As<IDailyRewardsBigShop, ICustomBootInitializable>().WithParameter(
            "products", _aRerudarProducts);
        builder.Register<BigShopRewardsStorage>()
            .As<IBigShopRewardsStorage, ICustomBootInitializable>()
            .WithParameter("rewardInitialValues", ByType(_resourceInitialValues))
            .WithParameter("rewardLimits", ByType(_resourceLimits));
    }

private:
    static RewardValues ByType(const std::vector<RewardValue>& values)
    {
        RewardValues byType;
        for (const RewardValue& value : values) {
            // A type that is already present is not added again, which makes the result shorter
            // than the list.
            byType.emplace(value.RewardType, value.Value);
        }
        return byType;
    }

    void Validate() override
    {
        // Each list is checked by itself, so a type may stand in both.
        for (const auto* values : {&_resourceInitialValues, &_resourceLimits}) {
            // Two rows of one type give 1 entry against 2 rows, and throw.
            if (ByType(*values).size() != values->size()) {
                throw std::invalid_argument("a reward type is given twice");
            }
        }
    }

    std::vector<Asset<ARerudarProduct>> _aRerudarProducts;
    std::vector<RewardValue> _resourceInitialValues;
    std::vector<RewardValue> _resourceLimits;

    ENGINE_FIELDS(DailyRewardsBigShopInstaller, (), _aRerudarProducts, _resourceInitialValues, _resourceLimits)
};
ENGINE_REGISTER_ASSET(DailyRewardsBigShopInstaller);

} // namespace
} // namespace Quorbel::Rerudar::View::Services::DailyRewardsMainShop

#pragma once

#include "engine/graphics/sprite.hpp"
#include "engine/localization/term.hpp"
#include "framework/customization/skin_items.hpp"
#include "framework/prelude.hpp"
#include "game/economy/money_container.hpp"

#include <string>

namespace Quorbel::Rerudar {

class IBusService;

/// What an event pays out. The base is a reward that no screen grants; the kinds below say how each is granted.
class EventRewardSO : public Engine::AAsset {
public:
    enum class RewardRarityEnum { Common, Uncommon, Rare, Epic, Legendary };
    ENGINE_NESTED_ENUM(RewardRarityEnum, Common, Uncommon, Rare, Epic, Legendary)

    virtual const Engine::Sprite& RewardIcon() const { return rewardIcon; }
    virtual int RewardCount() const { return rewardCount; }
    virtual const Engine::Term& RewardName() const { return rewardName; }
    virtual RewardRarityEnum Rarity() const { return rewardRarity; }

protected:
    Engine::Sprite rewardIcon;
    int rewardCount = 1;
    Engine::Term rewardName;
    RewardRarityEnum rewardRarity = RewardRarityEnum::Common;

    ENGINE_FIELDS(EventRewardSO, (), rewardIcon, rewardCount, rewardName, rewardRarity)
};

/// A fixed amount of a currency.
class EventRewardCurrencySO final : public EventRewardSO {
public:
    Asset<MoneyContainer> CurrencyReward;

private:
    void Validate() override;

    ENGINE_FIELDS(EventRewardCurrencySO, (EventRewardSO), CurrencyReward)
};

/// An amount of a currency that follows the player's income per second at the moment it is read, and never less than
/// a minimum.
class EventRewardCPSCurrencySO final : public EventRewardSO {
public:
    /// The money store gives itself here when it is made; until then every reward is worth its minimum.
    static void SetBusService(Ref<IBusService> busService);

    int RewardCount() const override;

    Asset<MoneyContainer> CurrencyReward;
    float rewardMult = 1.0F;
    int rewardMinimum = 1;

private:
    void Validate() override;

    ENGINE_FIELDS(EventRewardCPSCurrencySO, (EventRewardSO), CurrencyReward, rewardMult, rewardMinimum)
};

/// A wardrobe item. A chest unlocks it, or refunds a currency when it is already won.
class EventRewardClothesSO final : public EventRewardSO {
public:
    Asset<Customization::ASpineSkinItem> ItemObject;
    int CurrencyRewardForDuplicate = 0;

private:
    void Validate() override;

    ENGINE_FIELDS(EventRewardClothesSO, (EventRewardSO), ItemObject, CurrencyRewardForDuplicate)
};

/// The worth of an income-scaled reward: the income times the factor, floored, and never below the minimum. A worth
/// past the 32-bit range is the largest 32-bit number; an income that is not a number gives the minimum.
int ScaledRewardCount(float incomePerSecond, float mult, int minimum);

} // namespace Quorbel::Rerudar

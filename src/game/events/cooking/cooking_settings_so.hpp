#pragma once

#include "engine/assets/content_reference.hpp"
#include "engine/core/math/geometry.hpp"
#include "framework/customization/skin_items.hpp"
#include "game/events/cooking/cooking_patern_so.hpp"
#include "game/events/cooking/cooking_pieces.hpp"
#include "game/events/rewards/event_reward_so.hpp"

#include <string>
#include <vector>

namespace Quorbel::Rerudar {

/// One layer of a customer's look: the items it may wear there, one drawn at random.
struct SkinSetupElement {
    /// For the people who write the levels.
    std::string LayerName;
    std::vector<Asset<Customization::ASpineSkinItem>> SkinItems;

    ENGINE_FIELDS(SkinSetupElement, (), LayerName, SkinItems)
};

/// A customer's look: an item drawn from each layer.
struct SkinSetupStruct {
    std::vector<SkinSetupElement> Layers;

    ENGINE_FIELDS(SkinSetupStruct, (), Layers)
};

/// One cooking level: its time, its pieces and recipes, its milestones and their rewards, its scenery and its
/// customers. Milestone i pays reward i; the last milestone is the full score, which ends the game.
class CookingSettingsSO final : public Engine::AAsset {
public:
    /// The last milestone, or 0 when there is none.
    int LastScore() const { return scoreForReward.empty() ? 0 : scoreForReward.back(); }

    /// The rewards of the milestones that a score has reached, in milestone order.
    std::vector<Asset<EventRewardSO>> RewardsFor(int score) const;

    /// The first piece of that name, or none.
    Asset<CookingIngridientSO> Ingridient(const std::string& name) const;
    Asset<CookingPackagingSO> Packaging(const std::string& name) const;

    int TimerSeconds = 120;
    std::vector<Asset<CookingIngridientSO>> cookingIngridients;
    std::vector<Asset<CookingPackagingSO>> packagings;
    std::vector<Asset<CookingPaternSO>> possibleRecepiePaterns;
    std::vector<Asset<EventRewardSO>> rewards;
    std::vector<int> scoreForReward;
    float CookingOrderDisplayScale = 1.5F;
    Engine::Vec2 CookingOrderDisplayOffset{0.0F};
    /// The image that each stacked ingredient is a copy of.
    Engine::Prefab IngridientSpriteTemplate;
    Engine::Prefab BGTemplate;
    Engine::Prefab StallTemplate;
    Engine::Prefab FGTemplate;
    std::vector<SkinSetupStruct> CustomerSkins;

private:
    void Validate() override;

    ENGINE_FIELDS(CookingSettingsSO, (), TimerSeconds, cookingIngridients, packagings, possibleRecepiePaterns, rewards,
                  scoreForReward, CookingOrderDisplayScale, CookingOrderDisplayOffset, IngridientSpriteTemplate,
                  BGTemplate, StallTemplate, FGTemplate, CustomerSkins)
};

} // namespace Quorbel::Rerudar

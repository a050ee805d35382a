/*
 * Fills a reward tile from one reward, skipping each part the tile does not have. Count, name and
 * icon stand alone, while the rarity text and border also need a colour list.
 */
#include "game/events/rewards/event_reward_display.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/util/numbers_formater.hpp"

#include <boost/describe/enum_to_string.hpp>

#include <algorithm>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(EventRewardDisplay);

void EventRewardDisplay::SetReward(Asset<EventRewardSO> reward)
{
    MyReward = std::move(reward);
    // Clearing the reward leaves the old picture and texts in place.
    if (!MyReward) {
        return;
    }
    if (CountText) {
        const int count = MyReward->RewardCount();
        // A single item shows no number.
        CountText->Object().SetActive(count != 1);
        CountText->SetText(Util::NumbersFormater::FormatNumber(static_cast<float>(count)));
    }
    if (NameText) {
        NameText->SetTerm(MyReward->RewardName());
    }
    if (IconImage) {
        IconImage->SetSprite(MyReward->RewardIcon());
    }
    // Must precede the clamp, where size() - 1 would wrap around on an empty list.
    if (RarityColorList.empty()) {
        return;
    }
    const auto rarity = MyReward->Rarity();
    // Rarities beyond the list take its last colour: with three colours, rarity 5 uses index 2.
    const auto index = std::clamp<std::size_t>(static_cast<std::size_t>(rarity), 0, RarityColorList.size() - 1);
    const Engine::Color& color = RarityColorList[index];
    if (RarityText) {
        RarityText->SetTerm(Engine::Term(fmt::format("Rarity/{}", boost::describe::enum_to_string(rarity, "Common"))));
        RarityText->SetOverrideColor(color);
    }
    if (BorderImage) {
        BorderImage->SetColor(color);
    }
}

} // namespace Quorbel::Rerudar

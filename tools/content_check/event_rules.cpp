/*
 * Holds the rewards of each cooking level against what the reward popup can show. The scenes are
 * gone through first for the number of tiles, which the pass over the level assets then uses as
 * its limit.
 */
#include "content_check/inspection.hpp"
#include "content_check/rules.hpp"
#include "game/events/cooking/cooking_settings_so.hpp"
#include "game/events/rewards/event_reward_chest_so.hpp"
#include "game/events/rewards/event_reward_screen.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace ContentCheck {

using namespace Quorbel::Rerudar;

void CookingLevelsPayWhatThePopupShows(Inspection& inspection)
{
    // The smallest popup sets the limit: with popups of 6 and 4 tiles it is 4. If no scene has a
    // popup, the limit stays at the maximum and no level fails for its number of rewards.
    std::size_t tiles = std::numeric_limits<std::size_t>::max();
    inspection.ForEachComponent<EventRewardScreen>(
        [&tiles](const EventRewardScreen& popup) { tiles = std::min(tiles, popup.TileCount()); });
    inspection.ForEachAsset<CookingSettingsSO>([&tiles](const CookingSettingsSO& level) {
        if (level.rewards.size() > tiles) {
            throw std::runtime_error(
                fmt::format("{} rewards, and the reward popup shows only {}", level.rewards.size(), tiles));
        }
        // The cast looks at the rewards listed by the level itself, so what lies inside a chest is
        // not counted.
        const auto chests = std::ranges::count_if(level.rewards, [](const Engine::Asset<EventRewardSO>& reward) {
            return dynamic_cast<const EventRewardChestSO*>(reward.get()) != nullptr;
        });
        if (chests > 1) {
            throw std::runtime_error("more than one chest, of which the reward popup opens only the last");
        }
        if (std::ranges::any_of(level.rewards, [](const Engine::Asset<EventRewardSO>& reward) {
                return dynamic_cast<const EventRewardClothesSO*>(reward.get()) != nullptr;
            })) {
            throw std::runtime_error("clothes among the rewards, which only a chest can give");
        }
    });
}

} // namespace ContentCheck

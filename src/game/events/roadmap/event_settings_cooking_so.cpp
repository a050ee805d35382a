/*
 * Starts the cooking event by drawing one level of the asked difficulty and handing it to the
 * cooking screen as that screen opens. Validate guarantees the non-empty lists that StartEvent
 * relies on.
 */
#include "game/events/roadmap/event_settings_cooking_so.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/core/math/random.hpp"
#include "game/events/cooking/cooking_settings_so.hpp"
#include "game/navigation/event_screens.hpp"
#include "game/navigation/main_screen_service.hpp"

#include <algorithm>
#include <stdexcept>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_ASSET(EventSettings_CookingSO);

void EventSettings_CookingSO::StartEvent(int difficulty, Ref<View::IMainScreenService> screenService)
{
    const auto last = static_cast<int>(Difficulties.size()) - 1;
    // With 3 difficulties, 5 becomes 2 and -1 becomes 0. An empty list would make `last` -1, below
    // the lower bound, which clamp does not allow.
    const auto index = static_cast<std::size_t>(std::clamp(difficulty, 0, last));
    const auto& levels = Difficulties[index].Levels;
    Asset<CookingSettingsSO> level = levels[Engine::Random::Range(0, static_cast<int>(levels.size()))];
    screenService->ShowScreen<ICookingScreen>([level](ICookingScreen& screen) { SetupCooking(screen, level); })
        .Forget();
}

void EventSettings_CookingSO::SetupCooking(ICookingScreen& screen, Asset<CookingSettingsSO> data)
{
    screen.SetSettings(std::move(data));
}

void EventSettings_CookingSO::Validate()
{
    if (Difficulties.empty()) {
        throw std::invalid_argument("Difficulties is empty");
    }
    for (const CookingDifficultySettings& difficulty : Difficulties) {
        // A null level is refused here because the random draw could hit it on one start and miss
        // it on another.
        if (difficulty.Levels.empty() || std::ranges::find(difficulty.Levels, nullptr) != difficulty.Levels.end()) {
            throw std::invalid_argument("a difficulty has no level");
        }
    }
}

} // namespace Quorbel::Rerudar

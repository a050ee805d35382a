#include "engine/assets/content.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/controls/button.hpp"
#include "game/events/cooking/button_with_icon_and_name.hpp"
#include "game/events/cooking/cooking_brain.hpp"
#include "game/navigation/event_screens.hpp"
#include "game/navigation/main_screen_service.hpp"
#include "game/navigation/move_behind_cloud.hpp"
#include "playtest/finger.hpp"
#include "playtest/script/command.hpp"
#include "playtest/services.hpp"

#include <fmt/format.h>

#include <optional>

namespace Playtest {
namespace {

using namespace Quorbel::Rerudar;

double Now()
{
    return Engine::Seconds(Engine::Time::SinceStart()).count();
}

CookingBrain& Brain()
{
    const auto brains = Engine::Runtime::Get<Engine::SceneManager>().FindAll<CookingBrain>();
    if (brains.empty()) {
        throw std::runtime_error("no cooking game is showing");
    }
    return *brains.front();
}

/// Shows the cooking screen with a level, behind the cloud, as a paid entry does.
void OpenLevel(Driver& driver, Arguments& arguments)
{
    driver.RequireInForeground();
    const auto level = Engine::Runtime::Get<Engine::Content>().Load<CookingSettingsSO>(arguments.Word());
    MoveBehindCloud<ICookingScreen>(RootServices().Resolve<View::IMainScreenService>(), [level](
                                                                                            ICookingScreen& screen) {
        screen.SetSettings(level);
    }).Forget();
}

/// A player who knows every recipe and taps at a steady rate through real hit testing: the ingredients from the bottom
/// up, the packaging, then the bell. A tap waits for the customer to be at the counter.
class Cook {
public:
    Cook(Driver& driver, double tapsPerSecond) : _driver(driver), _finger(driver), _interval(1.0 / tapsPerSecond) {}

    /// Plays to the end of the game, or until it has tapped that many times.
    std::string Play(std::optional<std::uint64_t> most)
    {
        std::uint64_t taps = 0;
        while (!Brain().IsBuilt()) {
            _driver.RunFrame();
        }
        const double start = Now();
        while (Brain().GameInProgress() && taps != most) {
            if (!Brain().IsOrderShowing() || Brain().GamePaused()) {
                _driver.RunFrame();
                continue;
            }
            TapAt(Next());
            ++taps;
        }
        const double played = Now() - start;
        const auto& level = *Brain().Settings();
        return fmt::format("score {} of {}, {} of {} milestones, {:.0f} s left, {} taps in {:.0f} s", Brain().Score(),
                           level.LastScore(), level.RewardsFor(Brain().Score()).size(), level.scoreForReward.size(),
                           Brain().TimeLeft(), taps, played);
    }

private:
    // The next piece that the dish lacks, or the bell.
    Engine::Button& Next() const
    {
        const CookingBrain& brain = Brain();
        const auto& wanted = brain.TargetIngredients();
        const auto& stacked = brain.DishIngredients();
        if (stacked.size() < wanted.size()) {
            return Named(brain.IngredientButtons(), wanted[stacked.size()]);
        }
        if (brain.DishPackaging() != brain.TargetPackaging()) {
            return Named(brain.PackageButtons(), brain.TargetPackaging());
        }
        return brain.ServeButton();
    }

    static Engine::Button& Named(const std::vector<Engine::Ref<ButtonWithIconAndName>>& buttons,
                                 const std::string& name)
    {
        for (const auto& button : buttons) {
            if (button->Name() == name) {
                return button->Button();
            }
        }
        throw std::runtime_error("no button for " + name);
    }

    void TapAt(Engine::Button& button)
    {
        const double due = Now() + _interval;
        _finger.TapAt(button.Object().Transform().WorldBounds().Center());
        while (Now() < due - 1e-6) {
            _driver.RunFrame();
        }
    }

    Driver& _driver;
    Finger _finger;
    double _interval;
};

std::string PlayLevel(Driver& driver, Arguments& arguments)
{
    driver.RequireInForeground();
    const double rate = arguments.Number();
    if (!(rate > 0)) {
        throw std::invalid_argument("taps a second must be above 0");
    }
    const auto most = arguments.IsEmpty() ? std::nullopt : std::optional(arguments.Count());
    return Cook(driver, rate).Play(most);
}

/// How many milestones the score has reached, of how many.
std::string Milestones(Driver& driver, Arguments&)
{
    driver.RequireRunning();
    const auto& level = *Brain().Settings();
    return fmt::format("{} of {}", level.RewardsFor(Brain().Score()).size(), level.scoreForReward.size());
}

const bool added = AddCommands({
    {"cooking", "LEVEL", OpenLevel},
    {"cook", "TAPS_PER_SECOND [TAPS]", PlayLevel},
    {"milestones", "", Milestones},
});

} // namespace
} // namespace Playtest

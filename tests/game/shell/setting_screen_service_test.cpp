/*
 * Checks what the settings service tells its listeners while the settings are opened and then
 * closed by either of the two buttons.
 */
#include "game/game_test.hpp"
#include "game/shell/settings/setting_screen_service.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Rerudar::View::UiScreens;

using SettingScreenServiceTest = GameTest;

TEST_F(SettingScreenServiceTest, ReportsEveryShowingOfTheSettings)
{
    Preferences().Write("YoungMode", R"({"Age":30})");
    Scenes().Load(Engine::SceneReference("scenes/bootstrap"));
    RunFor(15s);
    const auto service = Find<Zarnoc::SceneInstaller>()->GetContainer().Resolve<ISettingScreenService>();
    std::vector<bool> reports;
    const auto listening = service->OnSettingsScreenObservable().Subscribe([&](bool on) { reports.push_back(on); });

    for (const auto* button : {"Accept", "Cancel"}) {
        service->ShowSettingScreen();
        RunFor(1s);
        Tap(BoundsOf(button).Center());
        RunFor(1s);
    }
    // Each showing reports three times, false, true and false, whichever button closes it, so two
    // showings give six reports.
    EXPECT_THAT(reports, testing::ElementsAre(false, true, false, false, true, false));
}

} // namespace
} // namespace Testing

/*
 * Checks that a popup button used while the cloud moves is dropped rather than kept for later, and
 * that it works again once the cloud has gone.
 */
#include "engine/scene/scope.hpp"
#include "game/game_test.hpp"
#include "game/navigation/settings_screen.hpp"
#include "game/shell/popup_buttons.hpp"

namespace Testing {
namespace {

using Quorbel::Rerudar::VisualCloudsBlocker;
using Quorbel::Rerudar::View::UiScreens::ISettingsScreen;

using PopupButtonsTest = GameTest;

TEST_F(PopupButtonsTest, QueueNothingWhileTheCloudMoves)
{
    Boot("");
    LoadScene("[{name: Buttons, active: false, prefab: prefabs/shell/popup_buttons}]");
    // The buttons are loaded inactive so that they get their services before they wake.
    Engine::InjectTree(Find<Zarnoc::SceneInstaller>()->GetContainer(), Object("Buttons"));
    Object("Buttons").SetActive(true);
    Scenes().Load(Engine::SceneReference("scenes/shell/cloud"));
    auto& adverts = Resolve<FakeAdverts>();

    const Task<> cover = VisualCloudsBlocker::Cover();
    Find<PopupButtons>()->OpenSettings();
    Finish(cover);
    // Time enough for a request that had been kept to open the settings after all.
    RunFor(1s);
    EXPECT_FALSE(adverts.isLocked);
    EXPECT_FALSE(Find<ISettingsScreen>());

    Finish(VisualCloudsBlocker::Uncover());
    Tap(BoundsOf("Settings").Center());
    RunFor(1s);
    EXPECT_TRUE(adverts.isLocked);
    EXPECT_TRUE(Find<ISettingsScreen>());
}

} // namespace
} // namespace Testing

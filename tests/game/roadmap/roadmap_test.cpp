/*
 * Drives the street screen through a booted game: plots are cleared and built on through their
 * popups, and the outcome is read from active scene objects, labels and saved preferences. The
 * fixture writes content and preferences first, then boots the game and shows the screen, since
 * the saved state is picked up on opening. Restarting and opening again shows what the preferences
 * carry over. Time passes by moving the clock and then running frames, so that the screen catches
 * up with its timers.
 */
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "game/economy/bus_service.hpp"
#include "game/game_test.hpp"
#include "game/minigames/color_tap_item_handler.hpp"
#include "game/navigation/main_screen_service.hpp"
#include "game/navigation/roadmap_screen.hpp"
#include "game/navigation/room_screen.hpp"
#include "game/roadmap/clear_popup.hpp"
#include "game/roadmap/incorporated_chose_popup.hpp"
#include "game/roadmap/roadmap_brain.hpp"
#include "game/roadmap/unlocked_item.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;

constexpr const char* Room = R"(
type: Balancer
_bakeBalanceDataHolder: config/economy/tables
RoadmapBuilding: roadmap/house
)";

/// The game's street, with two rooms to build besides the first one: "Loft" is paid in gems and "Mill" in notes.
class RoadmapTest : public GameTest {
protected:
    void SetUp() override
    {
        WriteContent("catalog", "addresses: {Loft: loft_props}");
        WriteContent("loft_props", R"(
name: Props
PropsBrain: {_currentTransform: ., _propsViews: [Stool], _originAnimator: Worker}
children:
  - {name: Stool, PropView: {Key: Item 1, Grades: [{Name: level, Obj: .}]}, Image: {_sprite: korrik_early/stool_1}}
  - {name: Worker, AnimatorCharacterHandler: {_animator: .}, Animator: {_states: [{name: Idle}]}})");
        WriteContent("loft", fmt::format("{}_roomName: Loft\n_openMoneyKey: DozOduzi\nMoneyContainer: "
                                         "config/currencies/gems",
                                         Room));
        WriteContent("mill", fmt::format("{}_roomName: Mill\n_openMoneyKey: ShitBucks\nMoneyContainer: "
                                         "config/currencies/notes",
                                         Room));
        WriteContent("config/economy/rooms", "{type: NewRoomsData, BaseRoom: config/rooms/korrik, "
                                             "Rooms: [config/rooms/korrik, loft, mill]}");
        GameTest::SetUp();
        // With TutorRM at 0 a story starts on the street, as ATipScrollsTheStreetToWhatItPointsAt
        // shows; the value is set before Open() so that the first boot already finds it.
        Preferences().committed["TutorRM"] = "3";
        Preferences().committed["TutorBankRM"] = "1";
        Open();
    }

    void Open()
    {
        Boot("config/installers/economy, config/installers/narrative, config/installers/rewards, "
             "config/installers/skins");
        Finish(Screens().ShowScreen<IRoadmapScreen>());
        RunFor(1s);
    }

    // Preferences written before this call are what the reopened street is built from, which is
    // how the tests plant a saved state.
    void Relaunch()
    {
        Restart();
        Open();
    }

    /// What the plot shows.
    static std::string StateOf(int plot)
    {
        // The bar alone does not tell the state: over cleared ground it means building, over trash
        // it means clearing. Trash2 marks the cleared ground, and a plot with none of the three
        // trash objects active counts as built.
        const bool bar = Part(plot, "ProgressBar").IsActiveSelf();
        const bool cleared = Part(plot, "Trash2").IsActiveSelf();
        if (!cleared && !Part(plot, "Trash0").IsActiveSelf() && !Part(plot, "Trash1").IsActiveSelf()) {
            return bar ? "built with a bar" : "built";
        }
        if (cleared) {
            return bar ? "building" : "cleared";
        }
        return bar ? "clearing" : "trash";
    }

    // Plots count from 1 here, as in the saved keys (Plot1), while Find counts from 0, so plot 2
    // is item 1.
    static Ref<UnlockedItem> Plot(int plot) { return Find<UnlockedItem>(plot - 1); }

    static Engine::SceneObject& Part(int plot, std::string_view name)
    {
        return *Plot(plot)->Object().FindDescendant(name);
    }

    template <class T>
    static T& Part(int plot, std::string_view name)
    {
        return *Part(plot, name).GetComponent<T>();
    }

    /// Pays for clearing the plot, with the money for it.
    void Clear(int plot)
    {
        // TryClear() brings up the popup whose price is read next, so it has to come first.
        // Exactly that price is added, so the payment succeeds whatever the plot costs by then.
        Plot(plot)->TryClear();
        Bus().AddCoins("DozOduzi", Find<ClearPopup>()->Price());
        Find<ClearPopup>()->OnClear();
        RunFrames();
    }

    /// Pays for building the room on the plot, with the money for it.
    void Build(int plot, std::string_view room)
    {
        Plot(plot)->TryBuild();
        RunFor(1s);
        const auto& buttons = Find<IncorporatedChosePopup>()->Buttons();
        // The result is dereferenced directly, so the room must be among the offered ones. The
        // money goes in under the room's own key, DozOduzi for Loft and ShitBucks for Mill, and
        // 1e6 far exceeds the prices met here, such as 1760.
        const auto button = *std::ranges::find_if(
            buttons, [room](const Ref<IncorporatedChoseBtn>& each) { return each->Room()->RoomName() == room; });
        Bus().AddCoins(button->Room()->OpenMoneyKey(), 1e6F);
        Find<IncorporatedChosePopup>()->OnChose(button->Room(), button, button->Price());
        RunFor(1s);
    }

    static View::IMainScreenService& Screens() { return Resolve<View::IMainScreenService>(); }
    static IBusService& Bus() { return Resolve<IBusService>(); }
};

TEST_F(RoadmapTest, APlotGoesFromTrashToABuiltRoomThatItOpensAndStaysSoAfterARestart)
{
    EXPECT_EQ(StateOf(1), "trash");
    Clear(1);
    EXPECT_EQ(StateOf(1), "cleared") << "the first clearing takes no time";
    // IsCleared is still false in the saved record of a plot that shows as cleared: a plot with no
    // room takes its state from its timer.
    EXPECT_EQ(Preferences().committed["Roadmap"],
              R"([{"BuildKey":"Plot1","RoomKey":"","IsCleared":false,"IsBuilded":false}])");

    Build(1, "Loft");
    EXPECT_EQ(StateOf(1), "built") << "the first room of a currency has build id 0 and takes no time";
    EXPECT_EQ(Bus().GetRoomBuildId("Coins", "Loft"), std::nullopt);
    EXPECT_EQ(Bus().GetRoomBuildId("DozOduzi", "Loft"), 0);

    Clear(2);
    EXPECT_EQ(StateOf(2), "clearing");
    EXPECT_EQ(Part<Engine::Label>(2, "Timer").Text(), "00:08:00") << "the second takes 480 s";
    // Half of 480 s gives a fill of 240 / 480 = 0.5; the tolerance of 0.01 stands for 4.8 s,
    // enough for the second that is run afterwards.
    Clock().now += 240s;
    RunFor(1s);
    EXPECT_NEAR(Part<Engine::Image>(2, "Fill").FillAmount(), 0.5F, 0.01F);

    Relaunch();
    EXPECT_EQ(StateOf(1), "built");
    EXPECT_EQ(StateOf(2), "clearing");
    // The plot is cleared now only if the timer kept its start across the restart: 240 + 240 = 480
    // s.
    Clock().now += 240s;
    RunFor(1s);
    EXPECT_EQ(StateOf(2), "cleared");

    Plot(1)->OpenRoom();
    RunUntil([] { return static_cast<bool>(Find<IRoomScreen>()); });
    EXPECT_TRUE(Find<IRoomScreen>());
    EXPECT_THAT(TakeUnhandled(), testing::IsEmpty());
}

/// A timer of the money store as it is saved. The tests start at ten o'clock.
std::string Timer(std::string_view key, std::string_view start, int duration)
{
    // Doubled braces are fmt's escape for single ones. The result is one key with its object,
    // without the outer braces, which the callers add.
    return fmt::format(R"("{}":{{"StartTime":"2030-01-07T{}+00:00","Duration":{},"IsActive":true}})", key, start,
                       duration);
}

TEST_F(RoadmapTest, EachPlotShowsWhatItsRecordsAndTimersSay)
{
    struct Case {
        std::string roadmap;
        std::string timers;
        std::vector<std::string> states;
    };
    // A timer of 100 s from 09:50:00 ended at 09:51:40, before the tests start, while one from
    // 10:00:00 still runs. In the first case plot 1 has no timer and is trash, plot 2 is being
    // cleared, plot 3 has been cleared, and plot 4 has a room whose build timer runs.
    const std::vector<Case> cases{
        {R"([{"BuildKey":"Plot1","RoomKey":""},{"BuildKey":"Plot2","RoomKey":""},{"BuildKey":"Plot3","RoomKey":""},
             {"BuildKey":"Plot4","RoomKey":"Loft"}])",
         fmt::format("{{{},{},{}}}", Timer("TrashClearTimerPlot2", "10:00:00", 100),
                     Timer("TrashClearTimerPlot3", "09:50:00", 100), Timer("IncorpBuildTimerPlot4", "10:00:00", 100)),
         {"trash", "clearing", "cleared", "building"}},
        // A paid room stands even when its timers have gone, and a room that the game no longer has leaves a plot
        // that can be built on again.
        {R"([{"BuildKey":"Plot1","RoomKey":"Loft"},{"BuildKey":"Plot2","RoomKey":"Mill"},
             {"BuildKey":"Plot3","RoomKey":"Gone"}, {"BuildKey":"Plot4"}])",
         fmt::format("{{{},{}}}", Timer("IncorpBuildTimerPlot1", "09:50:00", 100),
                     Timer("TrashClearTimerPlot3", "09:50:00", 100)),
         {"built", "built", "cleared", "trash"}},
        // One damaged record costs only itself.
        {R"([{"BuildKey":"Plot1","RoomKey":7},{"BuildKey":"Plot2","RoomKey":"Loft"}])", "{}", {"trash", "built"}},
    };
    for (const Case& each : cases) {
        Preferences().committed["Roadmap"] = each.roadmap;
        Preferences().committed["BUS_Timer"] = each.timers;
        Relaunch();
        for (std::size_t plot = 0; plot < each.states.size(); ++plot) {
            EXPECT_EQ(StateOf(static_cast<int>(plot) + 1), each.states[plot]) << each.roadmap << ", plot " << plot + 1;
        }
    }
    EXPECT_THAT(TakeUnhandled(), testing::IsEmpty());
}

TEST_F(RoadmapTest, EachClearingAndEachRoomCostsMoreThanTheOneBefore)
{
    const auto clearing = [this](int plot) {
        Plot(plot)->TryClear();
        const float price = Find<ClearPopup>()->Price();
        Clear(plot);
        return std::pair(price, Part<Engine::Label>(plot, "Timer").Text());
    };
    EXPECT_EQ(clearing(1).first, 40);
    // The prices fit 40 × n⁴ for the nth clearing (40 × 16 = 640, 40 × 81 = 3240), and the times
    // fit 480 s × (n − 1).
    EXPECT_EQ(clearing(2), std::pair(640.0F, std::string("00:08:00")));
    EXPECT_EQ(clearing(3), std::pair(3240.0F, std::string("00:16:00")));

    // An hour outlasts both 480 s and 960 s, so plot 2 is ready to be built on below.
    Clock().now += 1h;
    RunFor(1s);
    Plot(1)->TryBuild();
    const auto price = [](std::string_view room) {
        const auto& buttons = Find<IncorporatedChosePopup>()->Buttons();
        return (*std::ranges::find_if(buttons, [room](const auto& each) { return each->Room()->RoomName() == room; }))
            ->Price();
    };
    EXPECT_EQ(price("Loft"), 110) << "only the first room has been built";
    Build(1, "Loft");
    Plot(2)->TryBuild();
    EXPECT_EQ(price("Mill"), 110 * 16);
    const auto& buttons = Find<IncorporatedChosePopup>()->Buttons();
    EXPECT_EQ(buttons.back()->Room()->RoomName(), "Loft") << "a room that has been bought stands last";
    EXPECT_TRUE(buttons.back()->IsPurchased());
}

TEST_F(RoadmapTest, ARoomThatHasABuildIdKeepsItWhenItIsBought)
{
    // Loft holds id 1 before it is bought. With id 0 it would be built at once, so the running 720
    // s timer shows that the saved id was used.
    Preferences().committed["BUS_Builds_Dynamic"] = R"({"DozOduzi":{"Old":0,"Loft":1}})";
    Relaunch();
    Clear(1);
    Build(1, "Loft");
    EXPECT_EQ(StateOf(1), "building");
    EXPECT_EQ(Bus().GetTimerData("IncorpBuildTimerPlot1")->Duration, 720) << "build id 1 takes 720 s";
    EXPECT_EQ(Bus().GetRoomBuildId("DozOduzi", "Loft"), 1);
}

TEST_F(RoadmapTest, AClockSetBackKeepsTheBarWithinItsEnds)
{
    Clear(1);
    Clear(2);
    // The clearing now starts about an hour in the future: −3600 / 480 would be a fill of −7.5,
    // and the bar has to stay at 0.
    Clock().now -= 1h;
    RunFor(2s);
    EXPECT_EQ(StateOf(2), "clearing");
    EXPECT_EQ(Part<Engine::Image>(2, "Fill").FillAmount(), 0);
}

// The street opens on its middle, where the bank at its left stands mostly out of view.
TEST_F(RoadmapTest, ATipScrollsTheStreetToWhatItPointsAt)
{
    Preferences().committed["TutorRM"] = "0";
    Restart();
    Boot("config/installers/economy, config/installers/narrative, config/installers/rewards, config/installers/skins");
    // The income is set between the boot and the showing of the screen, so the steps of Open() are
    // written out here.
    Bus().UpdateCPSIncrease("Coins", "Korrik", 10);
    Finish(Screens().ShowScreen<IRoadmapScreen>());
    RunUntil([] { return Resolve<View::IMainScreenService>().NarrativeInProgress(); });
    RunFor(1s);
    const Engine::Rect bank = BoundsOf("BankBuilding");
    const Engine::Rect street = BoundsOf("View");
    EXPECT_GE(bank.position.x, street.position.x);
    EXPECT_LE(bank.End().x, street.End().x);
}

// The arcade is a game of its own: a story on the street holds up the dressing room, but not it.
TEST_F(RoadmapTest, TheArcadeOpensTheMiniGameEvenWhileAStoryPlays)
{
    const auto tapBuilding = [this](std::string_view name) {
        // The building is brought into view first, since the tap goes to the screen position that
        // BoundsOf() gives.
        Find<Engine::ScrollView>()->ScrollIntoView(Object(name));
        RunFrames();
        Tap(BoundsOf(name).Center());
        RunFor(2s);
    };
    Screens().SetNarrative(true);
    tapBuilding("AvatarRoom");
    EXPECT_TRUE(Find<RoadmapBrain>());

    tapBuilding("MiniGames");
    EXPECT_FALSE(Find<RoadmapBrain>());
    const auto game = Find<Game::MiniGames::ColorTapChallenge::ColorTapItemHandler>();
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->IsPlaying());
}

TEST_F(RoadmapTest, ABuiltRoomThatEarnsAndWasLeftFiveMinutesAgoShowsThatIncomeIsWaiting)
{
    struct Case {
        std::string props;
        std::chrono::seconds away;
        bool shown;
    };
    // Five minutes exactly is enough, and 4 min 50 s stays 10 s short to leave room for the time
    // the relaunch runs. A room without a bought prop shows nothing even after an hour.
    const std::vector<Case> cases{
        {R"({"Loft":{"Item 1":{"CurrentLevel":1}}})", 5min, true},
        {R"({"Loft":{"Item 1":{"CurrentLevel":1}}})", 4min + 50s, false},
        {"{}", 1h, false},
    };
    for (const Case& each : cases) {
        Preferences().committed["Roadmap"] = R"([{"BuildKey":"Plot1","RoomKey":"Loft"}])";
        Preferences().committed["BUS_Builds_Dynamic"] = R"({"DozOduzi":{"Loft":0}})";
        Preferences().committed["PropsSaves"] = each.props;
        Preferences().committed["ExitTime"] = fmt::format(R"({{"ExitTimeLoft":"{}"}})", "2030-01-07T10:00:00+00:00");
        // The clock is set outright rather than moved, so each absence counts from the exit time
        // at ten and not from the previous case.
        Clock().now = std::chrono::sys_days(std::chrono::year(2030) / 1 / 7) + 10h + each.away;
        Relaunch();
        EXPECT_EQ(Part(1, "Notification").IsActiveSelf(), each.shown) << each.props << " " << each.away;
    }
}

} // namespace
} // namespace Testing

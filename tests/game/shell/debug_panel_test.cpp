/*
 * Drives the testers' panel through its buttons and checks what it does to the economy: money
 * added, timers ended and a readout of each room's income. Start restarts the game with the
 * developer tools on or off, boots the services and then loads the panel's scene; Slide and Press
 * work the panel as a finger would. DebugPanelTest skips itself outside a development build, while
 * PanelInAPlayersGame runs in any build with the tools turned off.
 */
#include "engine/core/version.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "game/economy/bus_service.hpp"
#include "game/game_test.hpp"
#include "game/shell/debug/debug_panel.hpp"

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::SizeIs;
using namespace Quorbel::Rerudar;

/// The panel of a development build; in any other build its tests are skipped.
class DebugPanelTest : public GameTest {
protected:
    void SetUp() override
    {
        // The skip comes before the base SetUp, so no game is started for a test that will not
        // run.
        if (!Engine::IsDevelopmentBuild()) {
            GTEST_SKIP() << "the testers' panel is only in a development build";
        }
        GameTest::SetUp();
    }

    void Configure(Engine::Ports& ports, Engine::ApplicationSettings& settings) override
    {
        GameTest::Configure(ports, settings);
        settings.developerTools = _developerTools;
    }

    /// The game's services and the panel, as the start loads it.
    void Start(bool developerTools = true)
    {
        // Set before the restart, because Configure copies it into the settings of the application
        // being started.
        _developerTools = developerTools;
        Restart();
        LoadScene("[{name: Events, EventSystem: {}}]");
        Boot("config/installers/economy, config/installers/skins");
        Scenes().Load(Engine::SceneReference("scenes/shell/debug_panel"));
        RunFrames();
    }

    void Press(std::string_view button)
    {
        Tap(BoundsOf(button).Center());
        RunFrames();
    }

    void Slide()
    {
        Press("Tab");
        // Waits out the slide and then some frames more, so that the panel has come to rest before
        // its place is read.
        RunFor(DebugPanel::SlideTime);
        RunFrames();
    }

    /// The time until the readout's text is another, counted in frames.
    Seconds UntilReadoutChanges()
    {
        const std::string before = Readout();
        int frames = 0;
        // Gives up after 1200 frames, so a readout that never changes fails the caller's check on
        // the time instead of hanging the test.
        while (Readout() == before && frames < 60 * 20) {
            RunFrames();
            ++frames;
        }
        return frames * FrameTime;
    }

    static IBusService& Bus() { return Resolve<IBusService>(); }
    static std::string Readout() { return Get<Engine::Label>("Readout").Text(); }

private:
    // True from the beginning, since the settings may be asked for before Start has chosen.
    bool _developerTools = true;
};

/// Whatever the build, the game as players get it.
class PanelInAPlayersGame : public DebugPanelTest {
protected:
    // Goes past the parent's SetUp to the one of GameTest, and so past the skip.
    void SetUp() override { GameTest::SetUp(); }
};

TEST_F(PanelInAPlayersGame, ShowsNoPanelAndWiresNoButton)
{
    Start(false);
    EXPECT_FALSE(Find<DebugPanel>());
    EXPECT_FALSE(Find<Engine::Button>());
    const float coins = Bus().GetCurrentCoins("Coins");
    Tap({20, 960});
    // Longer than the 10.5 seconds after which a panel would first change its readout.
    RunFor(11s);
    EXPECT_EQ(Bus().GetCurrentCoins("Coins"), coins);
}

TEST_F(DebugPanelTest, SlidesInOnTheFirstPressAndBackOutOnTheSecond)
{
    Start();
    auto& panel = *Find<DebugPanel>();
    const float width = panel.Object().Transform().Size().x;
    // Closed, the panel lies one whole width to the left, so its right edge just meets the edge of
    // the screen.
    ASSERT_EQ(panel.Object().Transform().Position(), Engine::Vec2(-width, 0));
    EXPECT_LT(BoundsOf("DebugPanel").End().x, 1);

    Slide();
    EXPECT_TRUE(panel.IsOpen);
    EXPECT_EQ(panel.Object().Transform().Position(), Engine::Vec2(0));
    EXPECT_GE(BoundsOf("AddCoins").position.x, 0);

    Slide();
    EXPECT_FALSE(panel.IsOpen);
    EXPECT_EQ(panel.Object().Transform().Position(), Engine::Vec2(-width, 0));
}

TEST_F(DebugPanelTest, EachMoneyButtonAddsAHundredThousandUpToTheCap)
{
    struct Case {
        std::string_view button;
        std::string moneyKey;
        float start;
        float cap;
        float expected;
    };
    // Two presses add 200000. A cap of 0 means none; with a cap of 180000, a start of 50000 goes
    // to 150000 and then stops at 180000 rather than 250000.
    for (const Case& c : {
             Case{"AddCoins", "Coins", 0, 0, 200000},
             Case{"AddCoins", "Coins", 50000, 180000, 180000},
             Case{"AddGems", "DozOduzi", 1, 0, 200001},
             Case{"AddNotes", "ShitBucks", 0, 150000, 150000},
             Case{"AddSmokeTokens", "SmokeCoins", 7, 0, 200007},
         }) {
        // Each case needs a fresh panel, because Slide toggles: on one left open it would close
        // it.
        Start();
        Bus().SetCoinsMax(c.moneyKey, c.cap);
        Bus().ForceCoins(c.moneyKey, c.start);
        Slide();
        Press(c.button);
        Press(c.button);
        EXPECT_EQ(Bus().GetCurrentCoins(c.moneyKey), c.expected) << c.button;
        // The new amount must also have gone into the saved record, not just into memory.
        EXPECT_THAT(Preferences().Read("BUS_Money").value_or(""), HasSubstr(c.moneyKey)) << c.button;
    }
}

// The store keeps the alarm it had armed, so only the records say that the timers are over.
TEST_F(DebugPanelTest, EndsEveryTimer)
{
    Start();
    Bus().SetTimer("booster", Time::Now(), std::chrono::hours(3));
    // One timer starts now and one began a minute ago, so the button has to end both a fresh timer
    // and a running one.
    Bus().SetTimer("plot", Time::Now() - 1min, std::chrono::hours(30));
    Slide();
    Press("SkipTimers");
    for (const std::string key : {"booster", "plot"}) {
        // A timer is over when its end is not later than now.
        EXPECT_LE(Bus().GetTimerData(key)->EndTime(), Time::Now()) << key;
    }
    EXPECT_THAT(Preferences().Read("BUS_Timer").value_or(""), HasSubstr(R"("Duration":0)"));
}

TEST_F(DebugPanelTest, ReadsEachRoomsIncomeFromTenAndAHalfSecondsOnEveryHalfSecond)
{
    Start();
    const std::string waiting = Readout();
    const Seconds firstAfter = UntilReadoutChanges();
    EXPECT_NEAR(firstAfter.count(), 10.5, 0.05);
    const std::string first = Readout();
    EXPECT_THAT(first, HasSubstr("money: Coins room: Korrik CPS: 0\n"));
    std::vector<std::string> lines;
    // Takes the text up to each line break and leaves out anything after the last one, which is
    // why the ending is checked separately below.
    for (std::size_t at = 0, end = 0; (end = first.find('\n', at)) != std::string::npos; at = end + 1) {
        lines.push_back(first.substr(at, end - at));
    }
    EXPECT_THAT(lines, SizeIs(5));
    EXPECT_TRUE(first.ends_with('\n'));

    Bus().UpdateCPSIncrease("Coins", "Korrik", 2.5F);
    EXPECT_NEAR(UntilReadoutChanges().count(), 0.5, 0.05);
    EXPECT_THAT(Readout(), HasSubstr("money: Coins room: Korrik CPS: 2.5\n"));
    // An update adds to the room's income instead of replacing it: 2.5 and then 1 make 3.5.
    Bus().UpdateCPSIncrease("Coins", "Korrik", 1);
    EXPECT_NEAR(UntilReadoutChanges().count(), 0.5, 0.05);
    EXPECT_THAT(Readout(), HasSubstr("money: Coins room: Korrik CPS: 3.5\n"));
}

} // namespace
} // namespace Testing

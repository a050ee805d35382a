/*
 * Drives a popup service over the real scenes of screens A, B and C and checks which popup is up
 * when. Tests put popups into the forced queue or a placement's queue, let time run, then compare
 * the names of loaded screens, the string of show and hide events, and the journal the screens
 * write. CloseAll closes popups in turn, so its result reads as their order of appearance.
 */
#include "framework/popups/popup_queues.hpp"
#include "framework/screen_fixture.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;
using enum PopupPlacementType;
using testing::Contains;
using testing::HasSubstr;

class PopupServiceTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The file must be written before the Load below reads it. The list leaves out BANK, the
        // type of screen C, so the placement test also covers a type with no listed priority.
        WriteContent("config/priority", "{type: PopupPriorityConfig, _popupPriority: [RATE_US, SETTING]}");
        _popups = std::make_shared<PopupService>(
            _provider, Engine::Runtime::Get<Engine::Content>().Load<PopupService::PriorityConfig>("config/priority"));
        const auto record = [this](char sign) {
            return [this, sign](PopupType type) { _events += fmt::format("{}{}", sign, Engine::EnumName(type)); };
        };
        _shows = _popups->OnShowPopup().Subscribe(record('+'));
        _hides = _popups->OnHidePopup().Subscribe(record('-'));
    }

    /// Closes one popup after another, and gives what was loaded before each close.
    std::string CloseAll()
    {
        std::string seen;
        // Each Settle gives the next popup time to load and fade in. The length limit ends the
        // loop if popups keep coming: at two characters for each, as in "A*", it stops after ten.
        for (Settle(); !Screens().empty() && seen.size() < 20; Settle()) {
            seen += Screens();
            _popups->HideCurrentScreen().Forget();
        }
        return seen;
    }

    std::shared_ptr<IPopupService> _popups;
    std::string _events;
    Subscription _shows;
    Subscription _hides;
};

TEST_F(PopupServiceTest, TheNextPopupComesWhileTheClosedOneIsStillHiding)
{
    _popups->AddForcePopupToQueue<IScreenA>();
    _popups->AddForcePopupToQueue<IScreenB>();
    Settle();
    EXPECT_EQ(Screens(), "A*");
    EXPECT_FALSE(_popups->IsAllPopupShowed(GAMEPLAY));

    _popups->HideCurrentScreen().Forget();
    EXPECT_EQ(_events, "+SETTING-SETTING");
    RunFrames(2);
    EXPECT_EQ(_journal->Take(), (Lines{"A init", "A show", "A hide", "B init", "B show"}));
    // True with B still on screen: what counts is whether a popup is waiting, not whether all are
    // closed.
    EXPECT_TRUE(_popups->IsAllPopupShowed(GAMEPLAY));

    EXPECT_EQ(CloseAll(), "B*");
    _popups->AddForcePopupToQueue<IScreenC>();
    EXPECT_EQ(CloseAll(), "C*");
}

TEST_F(PopupServiceTest, TheSamePopupQueuedTwiceAppearsTwice)
{
    _popups->AddForcePopupToQueue<IScreenA>();
    _popups->AddForcePopupToQueue<IScreenA>();
    EXPECT_EQ(CloseAll(), "A*A*");
    EXPECT_EQ(std::ranges::count(_journal->lines, "A init"), 2);
}

TEST_F(PopupServiceTest, ClosingOnePopupTwiceLeavesTheNextAlone)
{
    // The setup subscribes to the popup going off screen and then asks for another close. With the
    // two calls below, three requests fall on A, and none of them may cost B its turn.
    _popups->AddForcePopupToQueue<IScreenA>([this](IScreenA& popup) {
        popup.OnScreen()
            .Changes()
            .Where(std::logical_not())
            .Subscribe([this](bool) { _popups->HideCurrentScreen().Forget(); })
            .AddTo(popup);
    });
    _popups->AddForcePopupToQueue<IScreenB>();
    Settle();
    _popups->HideCurrentScreen().Forget();
    Finish(_popups->HideCurrentScreen());
    EXPECT_EQ(CloseAll(), "B*");
}

TEST_F(PopupServiceTest, APopupClosedOnItsWayInGoesAndTheQueueGoesOn)
{
    const auto close = [this] { _popups->HideCurrentScreen().Forget(); };
    const auto expectSkipped = [this](std::string_view when) {
        _popups->AddForcePopupToQueue<IScreenB>();
        EXPECT_EQ(CloseAll(), "B*") << when;
        EXPECT_EQ(std::exchange(_events, {}), "+SETTING-SETTING+RATE_US-RATE_US") << when;
    };

    _popups->AddForcePopupToQueue<IScreenA>([&](IScreenA&) { close(); });
    expectSkipped("in its setup");

    for (const int frames : {0, 1, 5}) {
        _popups->AddForcePopupToQueue<IScreenA>();
        RunFrames(frames);
        close();
        expectSkipped(fmt::format("after {} frames", frames));
    }

    // The delay is bound to the popup's lifetime, so unloading A ends the wait long before the
    // hour is up.
    _journal->hooks["A show"] = [&] {
        close();
        return Delay(1h, Find<ProbeScreen>()->Lifetime());
    };
    _popups->AddForcePopupToQueue<IScreenA>();
    expectSkipped("while its show waits");
}

TEST_F(PopupServiceTest, APopupThatFailsIsLoggedAndUnloadedAndTheQueueGoesOn)
{
    WriteContent("scenes/C", "objects: [{name: Broken, NoSuchComponent: {}}]");
    _popups->AddForcePopupToQueue<IScreenC>();
    // A hook serves once, so the first A fails at init, and the second gets past init and fails at
    // show. The A queued last finds no hook and is the one that appears.
    for (const char* step : {"A init", "A show"}) {
        FailAt(step);
        _popups->AddForcePopupToQueue<IScreenA>();
    }
    _popups->AddForcePopupToQueue<IScreenB>([](IScreenB&) { throw std::runtime_error("B setup failed"); });
    _popups->AddForcePopupToQueue<IScreenA>();

    EXPECT_EQ(CloseAll(), "A*");
    EXPECT_EQ(_events, "+SETTING-SETTING");
    for (const char* reason : {"NoSuchComponent", "A init failed", "A show failed", "B setup failed"}) {
        EXPECT_THAT(Logged(), Contains(HasSubstr(reason)));
    }
}

TEST_F(PopupServiceTest, APlacementWaitsToBeAskedAndGoesByPriority)
{
    _popups->AddPopupToQueue<IScreenC>(MAIN_MENU, PopupType::BANK);
    _popups->AddPopupToQueue<IScreenA>(MAIN_MENU, PopupType::SETTING);
    _popups->AddPopupToQueue<IScreenB>(MAIN_MENU, PopupType::RATE_US);
    EXPECT_TRUE(_popups->TryShowPopupWindows(GAMEPLAY).IsCompleted());
    EXPECT_FALSE(_popups->IsAllPopupShowed(MAIN_MENU));
    EXPECT_EQ(CloseAll(), "");

    _popups->AddForcePopupToQueue<IScreenA>();
    const auto drain = _popups->TryShowPopupWindows(MAIN_MENU);
    // The forced A comes first, then the placement's RATE_US, BANK and SETTING, though they were
    // queued as BANK, SETTING, RATE_US.
    EXPECT_EQ(CloseAll(), "A*B*C*A*");
    EXPECT_NO_THROW(drain.Result());
}

TEST_F(PopupServiceTest, WorksAgainAfterEverythingWasCancelled)
{
    _popups->AddForcePopupToQueue<IScreenA>();
    _popups->AddForcePopupToQueue<IScreenB>();
    _popups->AddPopupToQueue<IScreenB>(GAMEPLAY, PopupType::RATE_US);
    const auto drain = _popups->TryShowPopupWindows(GAMEPLAY);
    Settle();

    _popups->CancelAllPopups();
    // The drain is cancelled without a frame being run, while A, already shown, stays up.
    EXPECT_THROW(drain.Result(), Engine::OperationCanceled);
    Settle();
    EXPECT_EQ(Screens(), "A*");

    _popups->AddForcePopupToQueue<IScreenC>();
    _popups->AddPopupToQueue<IScreenB>(GAMEPLAY, PopupType::RATE_US);
    _popups->TryShowPopupWindows(GAMEPLAY).Forget();
    // A was not closed by the test, yet the first look finds C alone: the new popup took its
    // place.
    EXPECT_EQ(CloseAll(), "C*B*");
}

} // namespace
} // namespace Testing

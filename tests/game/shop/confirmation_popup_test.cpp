/*
 * Drives the real confirmation popup from the caller's side. Show opens it with callbacks that
 * write a word into heard, so each test can compare what was called and in which order. SetUp
 * boots the services and opens the popup once for spanners, so a test starts with it on screen.
 * Adverts are fake and end when EndAdvert says so.
 */
#include "engine/ui/label.hpp"
#include "framework/ui_scenes/base_screen.hpp"
#include "game/economy/resources/energy_service.hpp"
#include "game/economy/resources/player_resources_service.hpp"
#include "game/economy/resources/view/energy_restoration_timer_widget.hpp"
#include "game/game_test.hpp"
#include "game/navigation/little_popup_service.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;
using testing::ElementsAre;
using View::IConfirmationPopup;
using View::ILittlePopupService;

class ConfirmationPopupTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Boot("config/installers/economy, config/installers/little_popup");
        Show("Spanners", true);
    }

    void Show(std::string header, bool showEnergyTimer)
    {
        // Holds its own copies of the header and the flag, so it does not depend on the arguments
        // of Show still being there.
        const auto setup = [this, header, showEnergyTimer](IConfirmationPopup& popup) {
            popup.SetupPopup(
                [this](Ref<Engine::Container> resolver, CancellationToken) -> Task<> {
                    // Notes whether the popup handed its container to the reward, which needs one
                    // to find services.
                    heard.push_back(resolver ? "reward" : "reward without a scope");
                    co_return;
                },
                header, "Three shiny spanners.", {}, "5", showEnergyTimer, [this] { heard.push_back("ok"); },
                [this] { heard.push_back("advert"); },
                [this] { heard.push_back(OnScreen() ? "cancel on screen" : "cancel"); });
        };
        Resolve<ILittlePopupService>().ShowScreen<IConfirmationPopup>(setup).Forget();
        RunFor(1s);
    }

    static bool Shown() { return static_cast<bool>(Find<IConfirmationPopup>()); }
    // Can be asked only while the popup exists; the cancel callback uses it to tell a hidden popup
    // from one still on screen.
    static bool OnScreen() { return Find<IConfirmationPopup>().As<UiScenes::ABaseScreen>()->OnScreen().Value(); }
    static std::string TextOf(std::string_view object, std::string_view label)
    {
        return Object(object).FindDescendant(label)->GetComponent<Engine::Label>()->Text();
    }

    void TapOn(std::string_view name)
    {
        Tap(BoundsOf(name).Center());
        RunFor(1s);
    }

    void EndAdvert(AdvertisementStatus status)
    {
        Resolve<FakeAdverts>().rewardedEnd.Emit(status);
        RunFor(1s);
    }

    std::vector<std::string> heard;
};

TEST_F(ConfirmationPopupTest, ShowsTheProductAndTheBuyButtonLeavesTheChoiceToTheCaller)
{
    EXPECT_EQ(Get<Engine::Label>("Title").Text(), "Spanners");
    EXPECT_EQ(Get<Engine::Label>("Description").Text(), "Three shiny spanners.");
    EXPECT_EQ(TextOf("Buy", "Label"), "5");
    TapOn("Buy");
    EXPECT_THAT(heard, ElementsAre("ok"));
    // The popup stays open after the purchase callback: closing it is up to whoever opened it.
    EXPECT_TRUE(Shown());
}

TEST_F(ConfirmationPopupTest, TheCloseButtonHidesBeforeItCancels)
{
    TapOn("Close");
    // Had the popup still been on screen when it cancelled, the word would be "cancel on screen".
    EXPECT_THAT(heard, ElementsAre("cancel"));
    EXPECT_FALSE(Shown());
}

TEST_F(ConfirmationPopupTest, OnlyAFinishedAdvertGrantsAndHides)
{
    TapOn("Advert");
    EndAdvert(AdvertisementStatus::Canceled);
    // The advert callback is called on the press itself; the cancelled ending adds no reward.
    EXPECT_THAT(heard, ElementsAre("advert"));
    EXPECT_TRUE(Shown());

    // heard is not emptied between showings, so the list below still begins with the first advert.
    Show("Seashells", true);
    TapOn("Advert");
    EndAdvert(AdvertisementStatus::Completed);
    EXPECT_THAT(heard, ElementsAre("advert", "advert", "reward"));
    EXPECT_FALSE(Shown());
    // Each advert carries the header of its popup in its tag, so the two requests can be told
    // apart.
    EXPECT_THAT(Resolve<FakeAdverts>().rewardedTags,
                ElementsAre("ConfirmationPopup Header : Spanners", "ConfirmationPopup Header : Seashells"));
}

TEST_F(ConfirmationPopupTest, TheEnergyTimerShowsWhileItIsAskedForAndNoSpannersAreLeft)
{
    auto& resources = Resolve<IPlayerResourcesService>();
    // The timer as a whole depends on what the caller asked for, while the pill inside it appears
    // when the spanners run out.
    const auto timerShown = [] { return Object("EnergyTimer").IsActiveInHierarchy(); };
    const auto countdownShown = [] { return Object("EnergyTimer").FindDescendant("Pill")->IsActiveInHierarchy(); };
    EXPECT_TRUE(timerShown());
    EXPECT_FALSE(countdownShown()) << "the player starts with spanners";

    resources.SetValue(EPlayerResourceType::Bucks, 0);
    EXPECT_TRUE(countdownShown());
    RunFor(61s);
    const TimeSpan left = Resolve<IEnergyService>().RestorationTimer().Value();
    // After 61 seconds the countdown is below four minutes, and the label must show the same time
    // as the service.
    EXPECT_LT(left, 4min);
    EXPECT_EQ(TextOf("EnergyTimer", "Time"), FormatEnergyCountdown(left));

    // With energy at its limit there is nothing to wait for, and the countdown reads zero.
    Resolve<IEnergyService>().SetValue(Resolve<IEnergyService>().MaxLimit());
    RunFor(1s);
    EXPECT_EQ(TextOf("EnergyTimer", "Time"), "00:00");

    // There are still no spanners, so it is the flag alone that hides the timer this time.
    Show("Spanners", false);
    EXPECT_FALSE(timerShown());
}

} // namespace
} // namespace Testing

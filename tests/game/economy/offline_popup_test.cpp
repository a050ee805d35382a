/*
 * Tests the popup that offers the income earned while away. The fixture boots the economy, listens
 * for the extra reward and shows the popup with 50 coins; the tests then tap its buttons and end
 * the advert through a fake. What is paid is read from the values collected in extras, and closing
 * is checked by looking for the popup in the scene.
 */
#include "framework/popups/messages/info_message_popup.hpp"
#include "game/economy/offline/daily_reward_popup.hpp"
#include "game/economy/offline/daily_reward_popup_service.hpp"
#include "game/game_test.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;
using Game::View::Popup::InfoMessage::IInfoMessagePopup;
using testing::ElementsAre;

class OfflinePopupTest : public GameTest {
protected:
    // Subscribes before the popup is shown, so that no reward can be missed. The second run at the
    // end counts towards the wait for the claim button.
    void SetUp() override
    {
        GameTest::SetUp();
        Boot("config/installers/economy");
        _listening = Resolve<IDailyRewardPopupService>().RewardValueObservable().Subscribe(
            [this](float extra) { extras.push_back(extra); });
        Resolve<IDailyRewardPopupService>().TryToShowRewardPopup(50, "Coins", 25h + 61s, true);
        RunFor(1s);
    }

    void EndAdvert(AdvertisementStatus status)
    {
        Resolve<FakeAdverts>().rewardedEnd.Emit(status);
        RunFor(1s);
    }

    std::vector<float> extras;

private:
    Subscription _listening;
};

TEST_F(OfflinePopupTest, ShowsTheAbsenceAndTheAmountInItsCurrency)
{
    // 25 h and 61 s: hours run on past 24 instead of turning into days.
    EXPECT_EQ(Get<Engine::Label>("Time").Text(), "25:01:01");
    EXPECT_TRUE(Object("Maximum").IsActiveInHierarchy());
    // Three digits are shown: 5.678 is rounded to 5.68, but 100.9 gives 100. 1e30 is held at 2^64,
    // about 18.4E, and an unknown currency gets the same sprite as Coins.
    const std::tuple<float, const char*, const char*> cases[] = {
        {5.678F, "Coins", "5.68<sprite index=0>"},    {55.57F, "DozOduzi", "55.6<sprite index=1>"},
        {100.9F, "ShitBucks", "100<sprite index=2>"}, {12345, "SmokeCoins", "12.3K<sprite index=27>"},
        {1e30F, "Other", "18.4E<sprite index=0>"},
    };
    for (const auto& [amount, moneyKey, text] : cases) {
        Find<IDailyRewardPopup>()->SetRewardText(amount, moneyKey, 1h, false);
        EXPECT_EQ(Get<Engine::Label>("Amount").Text(), text);
    }
    EXPECT_FALSE(Object("Maximum").IsActiveInHierarchy());
}

TEST_F(OfflinePopupTest, AnUnfinishedAdvertPaysNothingAndTheClaimComesAfterThreeSeconds)
{
    Tap(BoundsOf("Triple").Center());
    EndAdvert(AdvertisementStatus::Canceled);
    // About 2.9 s since the popup was asked for: one in the setup, one after the advert and this.
    // The next second passes the three.
    RunFor(0.9s);
    EXPECT_FALSE(Object("Claim").IsActiveInHierarchy());
    RunFor(1s);
    const Vec2 claim = BoundsOf("Claim").Center();
    Tap(claim);
    // The second tap must not claim again; a single 0 is expected in extras.
    Tap(claim);
    RunFor(1s);
    EXPECT_THAT(extras, ElementsAre(0));
    EXPECT_EQ(Resolve<IBusService>().GetCurrentCoins("Coins"), 0);
    EXPECT_FALSE(Find<IDailyRewardPopup>());
}

TEST_F(OfflinePopupTest, AFinishedAdvertPaysTwiceTheAmountAndCloses)
{
    Tap(BoundsOf("Triple").Center());
    EndAdvert(AdvertisementStatus::Completed);
    RunFor(4s);
    // Twice the 50 comes as the extra.
    EXPECT_THAT(extras, ElementsAre(100));
    EXPECT_FALSE(Find<IDailyRewardPopup>());
}

TEST_F(OfflinePopupTest, AnAdvertThatOutlastsThePopupPaysAndLeavesTheNextPopupOpen)
{
    Tap(BoundsOf("Triple").Center());
    // Another popup takes the place of the reward popup while the advert still runs. Its end must
    // pay the 100 without closing the newcomer.
    Resolve<IPopupService>().AddForcePopupToQueue<IInfoMessagePopup>();
    Resolve<IPopupService>().HideCurrentScreen().Forget();
    RunFor(1s);
    EndAdvert(AdvertisementStatus::Completed);
    EXPECT_THAT(extras, ElementsAre(100));
    EXPECT_TRUE(Find<IInfoMessagePopup>());
}

} // namespace
} // namespace Testing

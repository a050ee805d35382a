/*
 * Drives the event entry and reward popups in a booted game and checks that tickets, gems, owed
 * chests and the analytics event agree with what the player sees. A test puts balances on the bus,
 * queues a popup through the popup service, lets a second of game time pass so that it opens, then
 * taps objects or reads labels by name. Balances, labels and the paid count are looked at only
 * after time has run again wherever a tap has to take effect first.
 */
#include "engine/assets/content.hpp"
#include "engine/core/runtime.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/popups/popup_service.hpp"
#include "game/economy/bus_service.hpp"
#include "game/events/rewards/chest_spins.hpp"
#include "game/events/rewards/event_reward_chest_so.hpp"
#include "game/game_test.hpp"
#include "game/navigation/event_screens.hpp"
#include "services/save/save_service.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;
using Quorbel::ISaveService;

class EventPopupsTest : public GameTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and the economy and event installers are booted last,
        // so the services the tests resolve come from that boot.
        GameTest::SetUp();
        Restart();
        Boot("config/installers/economy, config/installers/events");
    }

    IBusService& Bus() { return Resolve<IBusService>(); }
    float Tickets() { return Bus().GetCurrentCoins("Tickets"); }

    /// Opens the entry popup and counts the tickets it reports paid.
    void OpenEntry()
    {
        // The callback captures the fixture and adds to one counter, so `_paid` sums up the
        // successes of each entry popup a test opens.
        Resolve<IPopupService>().AddForcePopupToQueue<IEventEnterPopup>(
            [this](IEventEnterPopup& popup) { popup.Add(popup.OnSuccess().Subscribe([this] { ++_paid; })); });
        RunFor(1s);
    }

    // "Tile1/Count": an object below another, as the tiles share the names of their parts.
    static Engine::SceneObject& Part(std::string_view path)
    {
        // Only the first slash splits the path: "Tile1/Count" finds "Tile1" in the scene and then
        // "Count" below it, so equal part names in other tiles can't be picked by mistake. The
        // named part must exist, even when a test expects it to be hidden, because the result is
        // dereferenced at once.
        const auto slash = path.find('/');
        if (slash == std::string_view::npos) {
            return Object(path);
        }
        return *Object(path.substr(0, slash)).FindDescendant(path.substr(slash + 1));
    }
    void TapObject(std::string_view name) { Tap(Part(name).Transform().WorldBounds().Center()); }
    static std::string LabelOf(std::string_view name) { return Part(name).GetComponent<Engine::Label>()->Text(); }
    // A part under an inactive parent counts as hidden too, even if it is active itself.
    static bool Shown(std::string_view name) { return Part(name).IsActiveInHierarchy(); }
    template <class TPopup>
    static bool PopupShown()
    {
        return static_cast<bool>(Find<TPopup>());
    }

    template <class T>
    static Asset<T> Load(std::string_view address)
    {
        return Engine::Runtime::Get<Engine::Content>().Load<T>(address);
    }

    int _paid = 0;
};

TEST_F(EventPopupsTest, ATicketIsTakenOnceHoweverOftenConfirmIsPressed)
{
    // Two tickets, so that a double charge would show: 2 - 1 leaves 1, while paying twice would
    // leave 0. With a single ticket the second press could fail for lack of funds and hide the
    // mistake.
    Bus().AddCoins("Tickets", 2);
    OpenEntry();
    EXPECT_EQ(LabelOf("Confirm/Label"), "1 <sprite index=3>");
    TapObject("Confirm");
    // No time is run between the two taps, so the second press comes before the popup has been
    // given its second to close.
    TapObject("Confirm");
    RunFor(1s);
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(_paid, 1);
    EXPECT_FALSE(PopupShown<IEventEnterPopup>());
}

TEST_F(EventPopupsTest, WithoutATicketThePopupLeadsAwayAndTakesNothing)
{
    OpenEntry();
    EXPECT_EQ(LabelOf("Confirm/Label"), Engine::Term("Events/Cooking/GoToBank").Translate());
    TapObject("Confirm");
    RunFor(1s);
    EXPECT_EQ(_paid, 0);
    EXPECT_FALSE(PopupShown<IEventEnterPopup>());

    // Part of a ticket is shown as a price, and still buys nothing.
    Bus().AddCoins("Tickets", 0.5F);
    OpenEntry();
    EXPECT_EQ(LabelOf("Confirm/Label"), "1 <sprite index=3>");
    TapObject("Confirm");
    RunFor(1s);
    EXPECT_EQ(_paid, 0);
    EXPECT_EQ(Tickets(), 0.5F);
}

TEST_F(EventPopupsTest, TheRewardPopupPaysWhatItShowsAndOwesTheChest)
{
    // The last two entries are the same reward on purpose: the fourth fills the last tile and the
    // fifth has to be dropped. The first tile reads 20, so the fourth brings the other 100 of the
    // 120 expected below; paying the fifth as well would give 220.
    const std::vector<Asset<EventRewardSO>> rewards = {Load<EventRewardSO>("config/events/rewards/gems_small"),
                                                       Load<EventRewardSO>("config/events/rewards/tickets_one"),
                                                       Load<EventRewardSO>("config/events/rewards/chest_wooden"),
                                                       Load<EventRewardSO>("config/events/rewards/gems_large"),
                                                       Load<EventRewardSO>("config/events/rewards/gems_large")};
    Resolve<IPopupService>().AddForcePopupToQueue<IEventRewardScreen>(
        [&rewards](IEventRewardScreen& popup) { popup.SetRewards(rewards); });
    RunFor(1s);
    // Four tiles: the fifth reward is neither shown nor paid.
    EXPECT_EQ(Bus().GetCurrentCoins("DozOduzi"), 120);
    EXPECT_EQ(Tickets(), 1);
    // A chest is not paid into a balance; its address is kept in the save as a spin still owed.
    EXPECT_EQ(ChestSpins::Owed(Resolve<ISaveService>()), "config/events/rewards/chest_wooden");
    ASSERT_FALSE(Analytics().events.empty());
    EXPECT_EQ(Analytics().events.back(),
              (Engine::AnalyticsEvent{"game_event_ended", {{"event_rewards_count", std::int64_t{4}}}}));
    EXPECT_FALSE(Shown("NoPrizes"));
    EXPECT_EQ(LabelOf("Tile1/Count"), "20.0");
    EXPECT_FALSE(Shown("Tile2/Count")) << "a count of one is not shown";
}

TEST_F(EventPopupsTest, AnIncomeScaledRewardFollowsTheMoneyStore)
{
    const auto reward = Load<EventRewardSO>("config/events/rewards/coins_small");
    EXPECT_EQ(reward->RewardCount(), 100) << "a minute of no income is worth the minimum";
    // The same loaded reward is asked again, so its count must be worked out on each call: 60
    // seconds at 40 is 2400, well above the minimum of 100.
    Bus().UpdateCPSIncrease("Coins", "Korrik", 40);
    EXPECT_EQ(reward->RewardCount(), 60 * 40);
}

TEST_F(EventPopupsTest, ARewardPopupWithNothingSaysSo)
{
    Resolve<IPopupService>().AddForcePopupToQueue<IEventRewardScreen>(
        [](IEventRewardScreen& popup) { popup.SetRewards({}); });
    RunFor(1s);
    EXPECT_TRUE(Shown("NoPrizes"));
    EXPECT_EQ(Analytics().events.back(),
              (Engine::AnalyticsEvent{"game_event_ended", {{"event_rewards_count", std::int64_t{0}}}}));
}

} // namespace
} // namespace Testing

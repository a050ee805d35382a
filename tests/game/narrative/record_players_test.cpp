/*
 * Checks when the room and roadmap players ask for a narrative part and which parts they remember.
 * Both run on the real saves and economy, while FakeNarratives stands behind INarrativeService,
 * notes each request with its current target and holds the completion until CompleteOldest. A part
 * is saved only on completion, so tests decide what a later Boot finds by what they complete.
 * Targets have to be set again after each boot, before the tips that point at them.
 */
#include "game/narrative/roadmap_narrative_record_player.hpp"
#include "game/narrative/room_narrative_record_player.hpp"
#include "platform/environment.hpp"
#include "support/service_test.hpp"

#include <deque>

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes each request as "pack part target", and completes it when told to.
struct FakeNarratives final : INarrativeService {
    void Play(NarrativeType) override {}
    // The target stays until the next call, so each request is noted with the one set last, or
    // "nothing" before the first.
    void SetBlackEffectRect(Ref<Engine::SceneObject> maskRect) override { target = maskRect->Name(); }

    void Play(std::string key, int id, std::function<void()> onCompleted) override
    {
        played.push_back(fmt::format("{} {} {}", key, id, target));
        pending.push_back(std::move(onCompleted));
    }

    void CompleteOldest()
    {
        // Taken out of the queue before it is called, so a callback that plays another part finds
        // the queue in order.
        const auto onCompleted = std::move(pending.front());
        pending.pop_front();
        onCompleted();
    }

    std::string target = "nothing";
    std::vector<std::string> played;
    std::deque<std::function<void()>> pending;
};

class RecordPlayersTest : public ServiceTest {
protected:
    RecordPlayersTest()
        : ServiceTest("RoomNarrative, TutorRM, TutorBankRM, PropsSaves, BUS_Money, BUS_Timer, BUS_Click, "
                      "BUS_Builds_Dynamic",
                      "{type: TimeServiceInstaller}, config/installers/economy")
    {}

    void Configure(Engine::Ports&, Engine::ApplicationSettings& settings) override
    {
        settings.contentFolders.push_back(Platform::ContentFolder());
    }

    void Register(Engine::ContainerBuilder& builder) override
    {
        // Registered under both types, so the tests read the requests that the players make
        // through the interface.
        builder.Register<FakeNarratives>().As<FakeNarratives, INarrativeService>();
        builder.Register<RoomNarrativeRecordPlayer>();
        builder.Register<RoadmapNarrativeRecordPlayer>();
    }

    static FakeNarratives& Narratives() { return Resolve<FakeNarratives>(); }
    static RoomNarrativeRecordPlayer& Room() { return Resolve<RoomNarrativeRecordPlayer>(); }
    static RoadmapNarrativeRecordPlayer& Roadmap() { return Resolve<RoadmapNarrativeRecordPlayer>(); }
    // Empties the list as it reads it, so each expectation sees only the requests since the last
    // one.
    static std::vector<std::string> TakePlayed() { return std::exchange(Narratives().played, {}); }

    Engine::SceneObject& NewTarget(std::string_view name)
    {
        return *LoadScene(fmt::format("[{{name: {}}}]", name))->roots.front();
    }

    static void TapInARoom(int taps)
    {
        // Each call stands for one visit: it asks about the tips first and then taps.
        Room().IsClickTipComplete();
        for (int tap = 0; tap < taps; ++tap) {
            Room().TriggerClick();
        }
    }

    void BootOnTheRoadmap()
    {
        Boot();
        // The ids follow the order of the names, from House at 0 to Exchange at 5. The steps of
        // TutorRM point at 0 to 3, and those of TutorBankRM at 4 and 5.
        for (int id = 0; const auto name : {"House", "Bank", "Trash", "Plot", "Row", "Exchange"}) {
            Roadmap().SetTargetRect(id++, NewTarget(name));
        }
    }
};

TEST_F(RecordPlayersTest, TipsComeAtTheirTapsCountedOverVisitsAndRuns)
{
    Boot();
    Room().AddedUpgradeButtonRect(UpdateButtonType::SPEED_CLICK, NewTarget("Upgrade"));
    // Four and five taps make nine and bring nothing; the tenth brings the first tip.
    TapInARoom(4);
    TapInARoom(5);
    EXPECT_THAT(TakePlayed(), IsEmpty());
    TapInARoom(1);
    EXPECT_THAT(TakePlayed(), ElementsAre("Korrik 1 Upgrade"));
    // Makes 59 in all, so the first tap after the restart is the sixtieth and brings the second
    // tip.
    TapInARoom(49);

    EndServices();
    Boot();
    Room().AddedUpgradeButtonRect(UpdateButtonType::SHOP_ROOM, NewTarget("Shop"));
    TapInARoom(1);
    EXPECT_THAT(TakePlayed(), ElementsAre("Korrik 2 Shop"));
    // Makes 169, one short of the last tip.
    TapInARoom(109);
    EXPECT_FALSE(Room().IsClickTipComplete());
    TapInARoom(50);
    EXPECT_THAT(TakePlayed(), ElementsAre("Korrik 3 Shop"));
    EXPECT_TRUE(Room().IsClickTipComplete());
    // The count stops at the last tip: 219 taps were made, but 170 is saved.
    EXPECT_EQ(Preferences().Read("RoomNarrative"), R"({"SpeedTipKey":170})");
}

TEST_F(RecordPlayersTest, AStoryPartPlaysOnceAndNeverAfterALaterOne)
{
    Boot();
    Room().AddedUpgradeButtonRect(UpdateButtonType::GENERAL_CLICK, NewTarget("Bench"));
    Room().ForceNarrative("Attic", 0);
    Room().ForceNarrative("Attic", 2);
    // Refused because part 2 has already been asked for, although nothing has completed yet. The
    // second request for "Korrik" 0 is dropped in the same way.
    Room().ForceNarrative("Attic", 1);
    Room().ForceNarrative("Korrik", 0);
    Room().ForceNarrative("Korrik", 0);
    EXPECT_THAT(TakePlayed(), ElementsAre("Attic 0 nothing", "Attic 2 nothing", "Korrik 0 Bench"));

    // Only what has been told to its end is saved, so a game ended in the middle of a part tells it again.
    Narratives().CompleteOldest();
    EXPECT_EQ(Preferences().Read("RoomNarrative"), R"({"Attic":0})");
    Narratives().CompleteOldest();
    Narratives().CompleteOldest();
    EXPECT_EQ(Preferences().Read("RoomNarrative"), R"({"Attic":2,"Korrik":0})");
}

TEST_F(RecordPlayersTest, PlayersCreatedBeforeTheSavesAreReadLoseNothing)
{
    Preferences().Write("RoomNarrative", R"({"Korrik":0,"SpeedTipKey":170})");
    Preferences().Write("TutorRM", "3");

    // A run that is quit during boot, and then one that gets through it.
    Install();
    // Resolving creates the player before the saves are read. Ending the services at this point
    // must not write its empty state over the saved one.
    Room();
    EndServices();
    Install();
    Room();
    Roadmap().SetTargetRect(0, NewTarget("House"));
    // Only now are the saves read, so the players have to pick up their progress after they were
    // created.
    Finish(SaveService().ActualizeData());

    Room().ForceNarrative("Korrik", 0);
    Roadmap().TryToShowStartRoadmapTip();
    EXPECT_TRUE(Room().IsClickTipComplete());
    EXPECT_THAT(TakePlayed(), IsEmpty());
}

TEST_F(RecordPlayersTest, TheRoadmapTutorialFollowsThePlayersProgress)
{
    BootOnTheRoadmap();
    auto& bus = Resolve<IBusService>();
    Roadmap().TryToShowStartBankTip();
    Roadmap().TryToShowStartRoadmapTip();
    // The call takes a change and not a total, so the current income is subtracted to arrive at
    // 9.75, just short of the 10 that the next step needs.
    bus.UpdateCPSIncrease("Coins", "Korrik", 9.75F - bus.GetCurrentCPS("Coins"));
    Roadmap().TryToShowStartRoadmapTip();
    EXPECT_THAT(TakePlayed(), ElementsAre("TutorRM 0 House"));

    bus.UpdateCPSIncrease("Coins", "Korrik", 0.25F);
    Roadmap().TryToShowStartRoadmapTip();
    Roadmap().TryToShowStartBankTip();
    EXPECT_THAT(TakePlayed(), ElementsAre("TutorRM 1 Bank", "TutorBankRM 0 Row"));
    // Three parts are pending by now: the first two of the roadmap and the first of the bank.
    for (int part = 0; part < 3; ++part) {
        Narratives().CompleteOldest();
    }
    RunFor(400ms);
    // Nothing new has come 400 ms after the completions. By 600 ms and one more call, the second
    // bank step has played, and only once.
    EXPECT_THAT(TakePlayed(), IsEmpty());
    RunFor(200ms);
    Roadmap().TryToShowStartBankTip();
    EXPECT_THAT(TakePlayed(), ElementsAre("TutorBankRM 1 Exchange"));

    // One short of the 40 that the garbage tip needs.
    bus.ForceCoins("DozOduzi", 39);
    Roadmap().TryToShowClearGarbageTip();
    EXPECT_THAT(TakePlayed(), IsEmpty());
    bus.ForceCoins("DozOduzi", 40);
    // The second round must add nothing, even though neither step has completed.
    for (int twice = 0; twice < 2; ++twice) {
        Roadmap().TryToShowClearGarbageTip();
        Roadmap().TryToShowBuildTip();
    }
    EXPECT_THAT(TakePlayed(), ElementsAre("TutorRM 2 Trash", "TutorRM 3 Plot"));
}

TEST_F(RecordPlayersTest, OnlyARoadmapStepThatPlayedToItsEndIsRemembered)
{
    Boot();
    Roadmap().TryToShowBuildTip();
    EXPECT_THAT(TakePlayed(), IsEmpty()) << "it has nothing to point at";
    Engine::SceneObject& hidden = NewTarget("Plot");
    // A target that is set but inactive counts as none, and the step is not used up: it plays
    // further down.
    hidden.SetActive(false);
    Roadmap().SetTargetRect(3, hidden);
    Roadmap().TryToShowBuildTip();
    EXPECT_THAT(TakePlayed(), IsEmpty()) << "what it would point at is not on screen";

    BootOnTheRoadmap();
    Roadmap().TryToShowStartRoadmapTip();
    Roadmap().TryToShowBuildTip();
    // Completes only the first step, so the build step has been played but not finished when the
    // services boot again.
    Narratives().CompleteOldest();

    BootOnTheRoadmap();
    Roadmap().TryToShowStartRoadmapTip();
    Roadmap().TryToShowBuildTip();
    // The finished first step stays silent, while the unfinished build step is told again.
    EXPECT_THAT(TakePlayed(), ElementsAre("TutorRM 3 Plot"));
}

} // namespace
} // namespace Testing

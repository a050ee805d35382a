/*
 * Exercises LocalGameServices through its public calls, while its switches imitate refused
 * sign-ins, an unreachable cloud, slow answers and silence. Answers arrive as tasks, which
 * Finish() runs to their end and RunFor() moves on by a measured time. Several installations are
 * imitated by a second object on the same folder, so what they share has to travel through the
 * files there. Scores and uploads are written by one call and then judged by reading them back.
 */
#include "engine/core/time/time.hpp"
#include "platform/storage/local_game_services.hpp"
#include "platform/storage/sqlite_database.hpp"
#include "support/engine_test.hpp"
#include "support/full_disk.hpp"

namespace Testing {
namespace {

using Engine::AuthStatus;
using Engine::AuthStatusChange;
using Platform::LocalGameServices;
using testing::Contains;
using testing::HasSubstr;

class LocalGameServicesTest : public EngineTest {
protected:
    // Turns the sign-in callback into a task. The subscription is made before the request, so the
    // answer cannot be missed, and it lives in the coroutine until the answer has come.
    // TrySetResult() lets a second change of status pass without harm. `to` is held by reference
    // and must outlive the task.
    static Task<AuthStatusChange> SignIn(LocalGameServices& to)
    {
        const TaskCompletionSource<AuthStatusChange> answer;
        const auto listening = to.OnAuthStatusChange([answer](const auto& change) { answer.TrySetResult(change); });
        to.RequestSignIn();
        co_return co_await answer.GetTask();
    }

    TemporaryFolder folder;
    LocalGameServices services{folder.Path(), "Aru"};
    // Refers into `services`, so a test changes the behaviour of the running object by setting a
    // field. The order of the members matters: folder, services, switches.
    LocalGameServices::Switches& switches = services.GetSwitches();
};

TEST_F(LocalGameServicesTest, OnlyASignedInPlayerWithAConnectionReachesTheCloud)
{
    switches.refusesSignIn = true;
    EXPECT_TRUE(Finish(SignIn(services)).error);
    EXPECT_FALSE(Finish(services.Synchronise()));

    switches.refusesSignIn = false;
    const AuthStatusChange change = Finish(SignIn(services));
    EXPECT_EQ(change.status, AuthStatus::Authenticated);
    EXPECT_EQ(change.player, "Aru");
    EXPECT_TRUE(Finish(services.Synchronise()));

    switches.cloudUnreachable = true;
    EXPECT_FALSE(Finish(services.Synchronise()));
}

TEST_F(LocalGameServicesTest, AnswersComeInALaterFrameOrLateOrNotWhileSilent)
{
    const auto prompt = SignIn(services);
    // Set after the sign-in was requested, so it holds back only `slow`: at 1.9 s the sign-in has
    // been answered and the synchronisation, due at 2 s, has not.
    switches.delay = 2s;
    const auto slow = services.Synchronise();
    EXPECT_FALSE(prompt.IsCompleted());
    RunFor(1.9s);
    EXPECT_TRUE(prompt.IsCompleted());
    EXPECT_FALSE(slow.IsCompleted());

    // The 2 s have long passed by the end of these 20, so it is the silence alone that keeps the
    // answer back. It comes once the silence ends.
    switches.silent = true;
    RunFor(20s);
    EXPECT_FALSE(slow.IsCompleted());
    switches.silent = false;
    EXPECT_TRUE(Finish(slow));
}

TEST_F(LocalGameServicesTest, InstallationsThatShareTheFolderShareTheCloud)
{
    LocalGameServices other(folder.Path(), "Aru");
    EXPECT_EQ(other.ReadCloud("save"), std::nullopt);
    services.WriteCloud("save", "old");
    services.WriteCloud("save", "new");
    // `other` was opened before either write and still sees the latest, so it cannot be answering
    // from what it read earlier.
    EXPECT_EQ(other.ReadCloud("save"), "new");
}

TEST_F(LocalGameServicesTest, UploadsToAFullDiskAreLoggedOnceAndTheNextOneAfterItGoesThrough)
{
    services.WriteCloud("save", "old");
    {
        const Subscription fullDisk = FillTheDisk();
        for (int upload = 0; upload < 5; ++upload) {
            services.WriteCloud("save", std::string(10'000, 'a'));
        }
    }
    EXPECT_THAT(Logged(), Contains(HasSubstr("The cloud copy was not written")).Times(1));
    // A failed upload leaves the previous copy whole.
    EXPECT_EQ(services.ReadCloud("save"), "old");

    services.WriteCloud("save", "new");
    // A second successful upload, so that the count below shows the recovery being logged once and
    // not for every write.
    services.WriteCloud("save", "newer");
    EXPECT_EQ(services.ReadCloud("save"), "newer");
    EXPECT_THAT(Logged(), Contains(HasSubstr("The cloud copy is written again")).Times(1));
}

TEST_F(LocalGameServicesTest, ACloudTableThatCouldHoldTwoCopiesIsSetAside)
{
    TemporaryFolder other;
    {
        // The key column has no uniqueness here, so writing a key twice could leave two rows. The
        // block closes this database before the services open the same file.
        Platform::SqliteDatabase made(
            fmt::format("{}/{}", other.Path(), LocalGameServices::FileName), Platform::SqliteDatabase::Access::Shared,
            "CREATE TABLE cloud (key TEXT, text TEXT); INSERT INTO cloud VALUES ('save', 'old')");
    }
    LocalGameServices fresh(other.Path(), "Aru");
    ASSERT_TRUE(fresh.IsAvailable());
    fresh.WriteCloud("save", "new");
    fresh.WriteCloud("save", "newer");
    EXPECT_EQ(fresh.ReadCloud("save"), "newer");
}

TEST_F(LocalGameServicesTest, ABoardKeepsEachPlayersBestAndTodaysScoresApart)
{
    using Engine::LeaderboardTimeScope;
    EXPECT_TRUE(Finish(services.LoadLeaderboards()).error);
    EXPECT_FALSE(Finish(services.ReportScore("week", 5)).success);
    Finish(SignIn(services));
    EXPECT_TRUE(Finish(services.LoadLeaderboards()).boards.empty());

    // Another installation with its own player shares the folder, as a rival would share the board.
    LocalGameServices rival(folder.Path(), "Bex");
    Finish(SignIn(rival));
    EXPECT_TRUE(Finish(services.ReportScore("week", 40)).success);
    EXPECT_TRUE(Finish(rival.ReportScore("week", 90)).success);
    // Moves the scores of 40 and 90 into yesterday, so that the two time scopes give different
    // answers from here on.
    Clock().now += 24h;
    const Engine::DateTime today = Engine::Time::Now();
    // Lower than the 40 of the day before: the all-time best stays 40, today's score is 30, and
    // the time of the last report still moves to today.
    Finish(services.ReportScore("week", 30));
    Finish(services.ReportScore("other", 1));

    const auto boards = Finish(services.LoadLeaderboards()).boards;
    ASSERT_EQ(boards.size(), 2);
    EXPECT_EQ(boards[1].id, "week");

    const auto all = Finish(services.LoadTopScores("week", LeaderboardTimeScope::AllTime, 10));
    ASSERT_EQ(all.top.size(), 2);
    EXPECT_EQ(all.top[0].playerName, "Bex");
    EXPECT_EQ(all.top[1].value, 40);
    ASSERT_TRUE(all.local);
    EXPECT_EQ(all.local->rank, 2);
    EXPECT_EQ(all.local->lastReported, today);

    // The limit of one cuts the list down to Bex, yet the local player's own entry is still filled
    // in.
    const auto top = Finish(services.LoadTopScores("week", LeaderboardTimeScope::AllTime, 1));
    ASSERT_EQ(top.top.size(), 1);
    EXPECT_EQ(top.local->value, 40);

    const auto daily = Finish(services.LoadTopScores("week", LeaderboardTimeScope::Today, 10));
    ASSERT_EQ(daily.top.size(), 1);
    EXPECT_EQ(daily.top[0].value, 30);
    EXPECT_EQ(daily.local->rank, 1);
    // Bex reported only yesterday and so has no entry for today.
    EXPECT_FALSE(Finish(rival.LoadTopScores("week", LeaderboardTimeScope::Today, 10)).local);

    switches.cloudUnreachable = true;
    EXPECT_TRUE(Finish(services.LoadTopScores("week", LeaderboardTimeScope::Today, 10)).error);
}

TEST_F(LocalGameServicesTest, AnUnusableFolderMakesThemUnavailable)
{
    // A plain file stands where the folder should be, so nothing can be created beneath it.
    folder.Write("file", "");
    LocalGameServices broken(folder.Path() + "/file", "Aru");
    EXPECT_FALSE(broken.IsAvailable());
    EXPECT_TRUE(Finish(SignIn(broken)).error);
    EXPECT_FALSE(Finish(broken.Synchronise()));
}

} // namespace
} // namespace Testing

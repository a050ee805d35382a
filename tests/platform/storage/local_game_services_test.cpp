#include "platform/storage/local_game_services.hpp"
#include "platform/storage/sqlite_database.hpp"
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using Engine::AuthStatus;
using Engine::AuthStatusChange;
using Platform::LocalGameServices;

class LocalGameServicesTest : public EngineTest {
protected:
    static Task<AuthStatusChange> SignIn(LocalGameServices& to)
    {
        const TaskCompletionSource<AuthStatusChange> answer;
        const auto listening = to.OnAuthStatusChange([answer](const auto& change) { answer.TrySetResult(change); });
        to.RequestSignIn();
        co_return co_await answer.GetTask();
    }

    TemporaryFolder folder;
    LocalGameServices services{folder.Path(), "Aru"};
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
    switches.delay = 2s;
    const auto slow = services.Synchronise();
    EXPECT_FALSE(prompt.IsCompleted());
    RunFor(1.9s);
    EXPECT_TRUE(prompt.IsCompleted());
    EXPECT_FALSE(slow.IsCompleted());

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
    EXPECT_EQ(other.ReadCloud("save"), "new");
}

TEST_F(LocalGameServicesTest, ACloudTableThatCouldHoldTwoCopiesIsSetAside)
{
    TemporaryFolder other;
    {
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

TEST_F(LocalGameServicesTest, AnUnusableFolderMakesThemUnavailable)
{
    folder.Write("file", "");
    LocalGameServices broken(folder.Path() + "/file", "Aru");
    EXPECT_FALSE(broken.IsAvailable());
    EXPECT_TRUE(Finish(SignIn(broken)).error);
    EXPECT_FALSE(Finish(broken.Synchronise()));
}

} // namespace
} // namespace Testing

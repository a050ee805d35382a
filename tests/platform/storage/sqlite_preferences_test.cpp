/*
 * Checks what SqlitePreferences keeps through kills, damaged files, a full disk and a second
 * running copy. Writes are visible to Read() at once but are committed together when a frame ends
 * or the application loses focus, pauses or quits; ReadCommitted() tells the two states apart. The
 * fixture opens the store on a folder that outlives each restart, so a test writes, stops or
 * kills, restarts and reads again. Where a real kill is needed, OtherProcess forks a child that
 * plays on the same folder.
 */
#include "engine/core/application_events.hpp"
#include "engine/scene/scope.hpp"
#include "platform/storage/sqlite_preferences.hpp"
#include "support/engine_test.hpp"
#include "support/full_disk.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace Testing {
namespace {

using Platform::SqlitePreferences;
using testing::Contains;
using testing::HasSubstr;

// Binary mode keeps every byte as it is. A file that cannot be opened gives an empty string.
std::string BytesOf(const std::string& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator(stream), {}};
}

/// A forked process that runs until it is killed. The constructor returns once the process has called `ready`.
class OtherProcess final {
public:
    // The child signals by closing its end of the pipe, and the parent waits in read() for the end
    // of the stream. A child that ends early closes the pipe too, so the constructor returns in
    // that case as well, and the destructor reports it.
    explicit OtherProcess(Engine::FunctionRef<void(Engine::FunctionRef<void()> ready)> run)
    {
        std::array<int, 2> channel{};
        if (pipe(channel.data()) != 0 || (_id = fork()) < 0) {
            throw std::runtime_error("Cannot start a process");
        }
        if (_id == 0) {
            Engine::Guarded([&] { run([&] { close(channel[1]); }); });
            // Leaves without running destructors or exit handlers, since the child holds copies of
            // the parent's objects, such as the temporary folder.
            _exit(EXIT_FAILURE);
        }
        // The stream ends only when every writing end is closed, so with this one open the read
        // below would wait for ever.
        close(channel[1]);
        char nothing = 0;
        EXPECT_EQ(read(channel[0], &nothing, 1), 0);
        close(channel[0]);
    }

    ~OtherProcess()
    {
        int status = 0;
        kill(_id, SIGKILL);
        // Waits until the child is really gone, so whoever comes next finds its locks on the files
        // released. The status also shows whether the signal ended it or it had already exited by
        // itself.
        waitpid(_id, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "The process ended before it was killed";
    }

private:
    pid_t _id = 0;
};

class SqlitePreferencesTest : public EngineTest {
protected:
    // The engine and the test get the same store, so what a test writes through `preferences` is
    // what the engine commits.
    void Configure(Engine::Ports& ports, Engine::ApplicationSettings&) override
    {
        const auto store = std::make_shared<SqlitePreferences>(data.Path());
        ports.preferences = store;
        preferences = store;
    }

    static Engine::ApplicationEvents& Events()
    {
        return *Engine::Runtime::Get<Engine::RootContainer>().container->Resolve<Engine::ApplicationEvents>();
    }

    void KillAndRestart()
    {
        App().Kill();
        Restart();
    }

    TemporaryFolder data;
    const std::string file = fmt::format("{}/{}", data.Path(), SqlitePreferences::FileName);
    Ref<SqlitePreferences> preferences;
};

TEST_F(SqlitePreferencesTest, AKillKeepsFinishedFramesByteForByteAndNothingLater)
{
    // The last key would end a quoted SQL string if it were pasted into a statement. Its text is
    // 13 bytes long: ten for five Cyrillic letters, then a zero, a line break and a byte that is
    // not valid UTF-8. The explicit length keeps what follows the zero.
    const std::map<std::string, std::string> texts{
        {"empty", ""}, {"number", "007"}, {"'); DROP TABLE preferences; --", std::string("Қазақ\0\n\xff", 13)}};
    for (const auto& [key, text] : texts) {
        preferences->Write(key, text);
    }
    preferences->Write("erased", "1");
    RunFrames();
    preferences->Erase("erased");
    EXPECT_EQ(preferences->Read("erased"), std::nullopt);
    RunFrames();
    // These three changes belong to a frame that never finishes. Read() sees them now, but after
    // the kill "number" is "007" again, "empty" is back and "late" is gone.
    preferences->Write("number", "8");
    preferences->Write("late", "1");
    preferences->Erase("empty");
    EXPECT_EQ(preferences->Read("number"), "8");

    KillAndRestart();

    for (const auto& [key, text] : texts) {
        EXPECT_EQ(preferences->Read(key), text);
    }
    EXPECT_EQ(preferences->Read("late"), std::nullopt);
    EXPECT_EQ(preferences->Read("erased"), std::nullopt);
}

TEST_F(SqlitePreferencesTest, WhatIsWrittenOnTheWayOutIsCommittedWithoutAFrame)
{
    const auto writeOn = [this](const Subject<bool>& event, const char* key) {
        return event.AsObservable().Subscribe([this, key](bool) { preferences->Write(key, "saved"); });
    };
    const std::array subscriptions{writeOn(Events().focusChanged, "focus"), writeOn(Events().pauseChanged, "pause"),
                                   writeOn(Events().quitting, "quit")};

    App().SetFocused(false);
    // No frame has run since the handler wrote, so the commit has to follow the handlers of the
    // event itself.
    EXPECT_EQ(preferences->ReadCommitted("focus"), "saved");
    App().SetPaused(true);
    EXPECT_EQ(preferences->ReadCommitted("pause"), "saved");
    Restart();
    EXPECT_EQ(preferences->Read("quit"), "saved");
}

TEST_F(SqlitePreferencesTest, ADamagedFileIsSetAsideUntouchedAndPlayStartsAfresh)
{
    constexpr std::size_t Page = 4096;
    const std::string keyless = fmt::format("{}/keyless", data.Path());
    {
        Platform::SqliteDatabase made(
            keyless, Platform::SqliteDatabase::Access::Exclusive,
            "CREATE TABLE preferences (key TEXT, text TEXT); INSERT INTO preferences VALUES ('coins', '5')");
    }
    const std::string keylessBytes = BytesOf(keyless);
    // In turn: no database at all, a file cut off inside its second page, a second page
    // overwritten behind an intact first one, and a column renamed. The new name is as long as the
    // old, so only the schema is wrong there and not the layout of the file.
    const std::array<std::function<void(std::string&)>, 5> damages{
        [](std::string& bytes) { bytes = "This has never been a database"; },
        [](std::string& bytes) { bytes.resize(Page + 100); },
        [](std::string& bytes) { bytes.replace(Page, Page, Page, '\x5a'); },
        [](std::string& bytes) { bytes.replace(bytes.find("text TEXT"), 4, "tixt"); },
        // A table that could hold a key twice, on which every commit would fail.
        [&keylessBytes](std::string& bytes) { bytes = keylessBytes; },
    };
    for (int count = 0; const auto& damage : damages) {
        SCOPED_TRACE(++count);
        // Three pages of text make the file long enough for the damages that reach past the first
        // page.
        preferences->Write("coins", std::string(3 * Page, '9'));
        Stop();
        std::string bytes = BytesOf(file);
        damage(bytes);
        data.Write(SqlitePreferences::FileName, bytes);

        Restart();

        // The number grows with each damaged file, so the second becomes ".damaged-2" and the
        // first is not overwritten.
        const std::string aside = fmt::format("{}.damaged-{}", file, count);
        EXPECT_TRUE(BytesOf(aside) == bytes);
        EXPECT_THAT(Logged(), Contains(HasSubstr(aside)));
        EXPECT_EQ(preferences->Read("coins"), std::nullopt);
    }
    preferences->Write("coins", "1");
    Restart();
    EXPECT_EQ(preferences->Read("coins"), "1");
}

TEST_F(SqlitePreferencesTest, AFailingCommitIsLoggedOnceAndTriedAgain)
{
    Subscription fullDisk = FillTheDisk();
    preferences->Write("paid", "1");
    RunFrames(5);
    preferences->Write("delivered", "1");
    RunFrames(5);
    fullDisk.Dispose();

    EXPECT_THAT(Logged(), Contains(HasSubstr("Saving failed")).Times(1));
    // The value is still pending: visible to the game but not in the file. The next frame commits
    // it along with "delivered", which was written five frames later.
    EXPECT_EQ(preferences->Read("paid"), "1");
    EXPECT_EQ(preferences->ReadCommitted("paid"), std::nullopt);

    RunFrames();
    KillAndRestart();
    EXPECT_EQ(preferences->Read("paid"), "1");
    EXPECT_EQ(preferences->Read("delivered"), "1");
}

TEST_F(SqlitePreferencesTest, ASecondCopyIsRefusedUntilTheFirstHasGone)
{
    preferences->Write("coins", "5");
    // The parent gives up its store before the fork, so that the child can open it and be the
    // first copy.
    Stop();
    {
        const OtherProcess first([this](auto ready) {
            Restart();
            // Called only once the store is open, so the parent's attempt is sure to meet a
            // running copy.
            ready();
            pause();
        });
        EXPECT_THAT(ErrorOf([this] { Restart(); }), HasSubstr("already running"));
    }
    Restart();
    EXPECT_EQ(preferences->Read("coins"), "5");
}

TEST_F(SqlitePreferencesTest, TwoKeysOfOneFrameAgreeAfterEachOfAHundredKills)
{
    // The second text spans pages, so a commit is several writes that a kill can come between.
    const auto receiptFor = [](int coins) { return fmt::format("{:>9000}", coins); };
    const auto savedCoins = [this] { return std::stoi(preferences->Read("coins").value_or("0")); };
    const auto play = [&](auto ready) {
        Restart();
        const int first = savedCoins() + 1;
        for (int coins = first;; ++coins) {
            preferences->Write("coins", std::to_string(coins));
            preferences->Write("receipt", receiptFor(coins));
            RunFrames();
            // The parent may kill only after one frame has been committed. If 7 was saved before,
            // the child starts at 8 and signals once 8 is in the file, so at least 8 must be found
            // afterwards.
            if (coins == first) {
                ready();
            }
        }
    };

    // Seeded by default, so each run draws the same delays. They range from 0 to just under 30 ms
    // and move the kill to different points of a commit.
    std::minstd_rand random;
    for (int kill = 0, coinsBefore = 0; kill < 100; ++kill) {
        Stop();
        {
            const OtherProcess game(play);
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 30'000));
        }
        Restart();
        ASSERT_GT(savedCoins(), coinsBefore) << "kill " << kill;
        // Coins of 12 beside a receipt for 11 would mean that half a frame was kept.
        ASSERT_TRUE(preferences->Read("receipt") == receiptFor(savedCoins())) << "kill " << kill;
        coinsBefore = savedCoins();
    }
}

TEST_F(SqlitePreferencesTest, TheLogIsFoldedIntoTheFileWhileTheGameRuns)
{
    // Each commit adds a page or more to the log; none folds it.
    for (int coins = 0; coins <= 2 * Platform::LogFolder::FoldAtPages; ++coins) {
        // The number equals the count of commits before it, so the value found in the file tells
        // how far folding has come. The padding pushes the text past 4096 bytes, and std::stoi
        // skips it when reading back.
        preferences->Write("coins", fmt::format("{:>5000}", coins));
        RunFrames();
    }
    const std::string alone = fmt::format("{}/alone.sqlite", data.Path());
    // Copies the database without its log and reads that copy, which therefore shows only what has
    // been folded. -1 is below every number written and stands for nothing folded yet.
    const auto foldedCoins = [&] {
        std::filesystem::copy_file(file, alone, std::filesystem::copy_options::overwrite_existing);
        Platform::SqliteDatabase copy(alone, Platform::SqliteDatabase::Access::Shared, "");
        // Until the first fold the table itself is only in the log.
        if (copy.Run("SELECT name FROM sqlite_master WHERE name = 'preferences'").empty()) {
            return -1;
        }
        const auto rows = copy.Run("SELECT text FROM preferences WHERE key = 'coins'");
        return rows.empty() ? -1 : std::stoi(rows.front().front());
    };
    // Folding need not be done when the last frame ends, so this looks up to a hundred times, 50
    // ms apart, and stops as soon as enough has arrived.
    for (int wait = 0; wait < 100 && foldedCoins() < Platform::LogFolder::FoldAtPages / 2; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_GE(foldedCoins(), Platform::LogFolder::FoldAtPages / 2) << "the file without its log";
}

} // namespace
} // namespace Testing

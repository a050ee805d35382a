/*
 * Runs the built game as a child process and judges it from outside: by its exit code, by what it
 * writes to standard error and by the preferences it leaves in a temporary folder. The child's
 * standard error comes through a pipe into one growing log, which the waiting methods fill and
 * search. A test starts a copy, in most cases waits for a line that shows how far it has come,
 * sends a signal and then waits for the exit code. Stored records are read after the exit.
 */
#include "platform/storage/sqlite_preferences.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>

namespace Testing {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The game itself, as a process that keeps its data under `home` and shows its window to nobody.
class Program final {
public:
    explicit Program(const TemporaryFolder& home, const char* videoDriver = "offscreen")
    {
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0 || (_process = fork()) < 0) {
            throw std::runtime_error("The program could not be started");
        }
        if (_process == 0) {
            const std::string data = "XDG_DATA_HOME=" + home.Path();
            const std::string video = std::string("SDL_VIDEODRIVER=") + videoDriver;
            // The child gets these three variables and nothing of the test's own environment.
            const std::array<const char*, 4> environment{data.c_str(), video.c_str(), "ALSOFT_DRIVERS=null", nullptr};
            dup2(ends[1], STDERR_FILENO);
            execle(RERUDAR_PROGRAM, RERUDAR_PROGRAM, nullptr, environment.data());
            // execle returns only when it fails. _exit then leaves without running the exit
            // handlers copied from the test process.
            _exit(127);
        }
        // A pipe reports its end once all write ends are closed. If the parent kept this one,
        // AwaitExitCode would run into the timeout instead of seeing the end.
        close(ends[1]);
        _output = ends[0];
    }

    Program(const Program&) = delete;

    ~Program()
    {
        // AwaitExitCode leaves 0 here once it has reaped the child, and a signal sent to process 0
        // would reach the test's whole process group.
        if (_process > 0) {
            Signal(SIGKILL);
            waitpid(_process, nullptr, 0);
        }
        close(_output);
    }

    void Signal(int number) const { kill(_process, number); }
    const std::string& Log() const { return _log; }

    void AwaitLine(std::string_view text)
    {
        while (_log.find(text) == std::string::npos) {
            if (!ReadMore()) {
                throw std::runtime_error("The program ended early:\n" + _log);
            }
        }
    }

    /// -1 when a signal ended it.
    int AwaitExitCode()
    {
        while (ReadMore()) {
        }
        int status = 0;
        waitpid(std::exchange(_process, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    bool ReadMore()
    {
        constexpr int PatienceInMilliseconds = 60'000;
        // The patience applies to each wait for output, so a program that keeps writing may run
        // longer than a minute in all.
        if (pollfd output{_output, POLLIN, 0}; poll(&output, 1, PatienceInMilliseconds) <= 0) {
            throw std::runtime_error("The program hangs:\n" + _log);
        }
        std::array<char, 4096> buffer{};
        const ssize_t count = read(_output, buffer.data(), buffer.size());
        _log.append(buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        return count > 0;
    }

    pid_t _process = 0;
    int _output = -1;
    std::string _log;
};

std::optional<std::string> Stored(const TemporaryFolder& home, std::string_view key)
{
    return Platform::SqlitePreferences(home.Path() + "/Quorbel/Rerudar").Read(key);
}

TEST(Program, RefusesASecondCopyAndSavesWhenItIsTerminated)
{
    const TemporaryFolder home;
    Program game(home);
    game.AwaitLine("Recored with timer states was not loaded.");

    Program second(home);
    EXPECT_EQ(second.AwaitExitCode(), 1);
    EXPECT_THAT(second.Log(), HasSubstr("The game is already running"));

    game.Signal(SIGTERM);
    EXPECT_EQ(game.AwaitExitCode(), 0) << game.Log();
    EXPECT_TRUE(Stored(home, "TimeService")) << "only the save on leaving writes this record";
}

TEST(Program, TerminatedInTheMiddleOfBootLeavesTheSavesAlone)
{
    const TemporaryFolder home;
    Program game(home);
    game.AwaitLine("DEBUG_TEST: TryAuth");
    game.Signal(SIGTERM);
    EXPECT_EQ(game.AwaitExitCode(), 0) << game.Log();
    EXPECT_THAT(game.Log(), Not(HasSubstr("Data is null")));
    EXPECT_EQ(Stored(home, "Timers"), std::nullopt);
}

TEST(Program, WithNoDisplaySaysSoInOneLine)
{
    const TemporaryFolder home;
    Program game(home, "none");
    EXPECT_EQ(game.AwaitExitCode(), 1);
    EXPECT_THAT(game.Log(), HasSubstr("There is no display"));
    EXPECT_EQ(std::ranges::count(game.Log(), '\n'), 1) << game.Log();
}

} // namespace
} // namespace Testing

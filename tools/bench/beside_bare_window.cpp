#include "bench/figures.hpp"
#include "bench/scripts.hpp"
#include "playtest/driver.hpp"
#include "support/temporary_folder.hpp"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>

extern char** environ;

// The real game beside a program that only clears an SDL window of the same size, in turn, on a desktop of their own:
// the time to the first frame, the peak memory once every screen has been seen, and the CPU that the game uses while it
// is minimised.
namespace Bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int Starts = 7;
constexpr auto MinimisedSpan = 10s;
constexpr auto Patience = 120s;

std::string ProgramsFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
}

/// This process's environment, with those variables set; an empty value takes one out.
class Environment final {
public:
    explicit Environment(const std::map<std::string, std::string>& changes)
    {
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string entry = *variable;
            if (!changes.contains(entry.substr(0, entry.find('=')))) {
                _entries.push_back(entry);
            }
        }
        for (const auto& [name, value] : changes) {
            if (!value.empty()) {
                _entries.push_back(name + "=" + value);
            }
        }
        for (std::string& entry : _entries) {
            _pointers.push_back(entry.data());
        }
        _pointers.push_back(nullptr);
    }

    char** Pointers() { return _pointers.data(); }

private:
    std::vector<std::string> _entries;
    std::vector<char*> _pointers;
};

/// A program of its own, with its output and errors in a file that is read on as it grows.
class Child final {
public:
    /// `keptOpen` is a descriptor of ours that the program gets as descriptor 3.
    Child(const std::vector<std::string>& words, Environment& environment, const std::string& output,
          std::optional<int> keptOpen = std::nullopt)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (keptOpen) {
            posix_spawn_file_actions_adddup2(&actions, *keptOpen, 3);
        }
        std::vector<char*> arguments;
        for (const std::string& word : words) {
            arguments.push_back(const_cast<char*>(word.c_str()));
        }
        arguments.push_back(nullptr);
        const int error = posix_spawnp(&_id, arguments[0], &actions, nullptr, arguments.data(), environment.Pointers());
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            throw std::runtime_error(fmt::format("cannot start {}: {}", words[0], std::strerror(error)));
        }
        _name = words[0];
        _output.open(output);
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    ~Child()
    {
        if (_id > 0) {
            kill(_id, SIGKILL);
            waitpid(_id, nullptr, 0);
        }
    }

    /// Reads on from where the last call stopped until a line holds the text.
    void AwaitLine(std::string_view text)
    {
        if (!ReadUntil(text, Clock::now() + Patience)) {
            throw std::runtime_error(fmt::format("{} did not write '{}' in {} s", _name, text, Patience.count()));
        }
    }

    /// The same, but gives up at the deadline.
    bool ReadUntil(std::string_view text, Clock::time_point deadline)
    {
        while (true) {
            std::string line;
            while (std::getline(_output, line)) {
                if (_output.eof()) {
                    // The rest of the line has yet to be written.
                    _partial += line;
                    break;
                }
                if ((_partial + line).find(text) != std::string::npos) {
                    _partial.clear();
                    return true;
                }
                _partial.clear();
            }
            _output.clear();
            if (waitpid(_id, nullptr, WNOHANG) == _id) {
                _id = 0;
                throw std::runtime_error(fmt::format("{} ended before it wrote '{}'", _name, text));
            }
            if (Clock::now() >= deadline) {
                return false;
            }
            std::this_thread::sleep_for(1ms);
        }
    }

    /// The CPU time of all of its threads so far.
    std::chrono::nanoseconds CpuTime() const
    {
        std::int64_t sum = 0;
        for (const auto& task : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", _id))) {
            std::ifstream schedstat(task.path() / "schedstat");
            std::int64_t running = 0;
            schedstat >> running;
            sum += running;
        }
        return std::chrono::nanoseconds(sum);
    }

    pid_t Id() const { return _id; }

    /// Asks it to end, or waits for it to end by itself, and gives its peak memory in MiB. Throws unless it ended well.
    double End(bool ask = true)
    {
        if (ask) {
            kill(_id, SIGTERM);
        }
        int status = 0;
        rusage usage{};
        const pid_t ended = wait4(_id, &status, 0, &usage);
        _id = 0;
        if (ended < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw std::runtime_error(fmt::format("{} failed, with status {}", _name, status));
        }
        return static_cast<double>(usage.ru_maxrss) / 1024;
    }

private:
    pid_t _id = 0;
    std::string _name;
    std::ifstream _output;
    std::string _partial;
};

/// A virtual desktop of 1920x1080, which ends with this.
class Desktop final {
public:
    explicit Desktop(const std::string& folder)
    {
        int ends[2];
        if (pipe(ends) != 0) {
            throw std::runtime_error("no pipe");
        }
        Environment environment({});
        _server.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten",
                                                 "tcp", "-noreset"},
                        environment, folder + "/xvfb.log", ends[1]);
        close(ends[1]);
        std::string number;
        char digit = 0;
        while (read(ends[0], &digit, 1) == 1 && digit != '\n') {
            number += digit;
        }
        close(ends[0]);
        if (number.empty()) {
            throw std::runtime_error("Xvfb did not start");
        }
        _display = ":" + number;
    }

    const std::string& Name() const { return _display; }

private:
    std::optional<Child> _server;
    std::string _display;
};

/// What a tool prints, with its errors.
std::string Run(const std::vector<std::string>& words, Environment& environment, const std::string& output)
{
    Child(words, environment, output).End(false);
    std::ifstream file(output);
    return {std::istreambuf_iterator<char>(file), {}};
}

double Median(std::vector<double> values)
{
    Samples samples;
    for (double value : values) {
        samples.Add(value);
    }
    return samples.Median();
}

double LoadAverage()
{
    std::ifstream file("/proc/loadavg");
    double load = 0;
    file >> load;
    return load;
}

/// A save of that many rooms. An iteration is seven starts of each program in turn, the last of the game going on to
/// the street to be minimised there, and then the game's walk through every screen in a window (`walk_in_window`).
void BesideBareWindow(benchmark::State& state)
{
    const auto rooms = static_cast<int>(state.range(0));
    const Testing::TemporaryFolder folder;
    const std::string home = folder.Path();
    const std::string programs = ProgramsFolder();
    const std::string gameData = home + "/Quorbel/Rerudar";
    {
        Playtest::Driver saves({.dataFolder = gameData});
        SaveFurnishedStreet(saves, rooms);
    }
    try {
        const double loadBefore = LoadAverage();
        const Desktop desktop(home);
        Environment environment({{"DISPLAY", desktop.Name()},
                                 {"XDG_DATA_HOME", home},
                                 {"ALSOFT_DRIVERS", "null"},
                                 {"WAYLAND_DISPLAY", ""},
                                 {"RERUDAR_CLOUD_FOLDER", ""}});
        const std::string log = home + "/output";

        // The size of the game's window, which the bare one takes.
        std::string window;
        std::string size;
        {
            Child game({programs + "/rerudar"}, environment, log);
            game.AwaitLine("The first frame is on screen");
            const auto deadline = Clock::now() + 10s;
            while (window.empty() && Clock::now() < deadline) {
                std::istringstream found(
                    Run({"xdotool", "search", "--onlyvisible", "--name", "^Rerudar$"}, environment, home + "/xdotool"));
                found >> window;
            }
            const std::string geometry = Run({"xdotool", "getwindowgeometry", window}, environment, home + "/xdotool");
            std::smatch match;
            if (!std::regex_search(geometry, match, std::regex(R"(Geometry: (\d+)x(\d+))"))) {
                throw std::runtime_error("no geometry of the game's window: " + geometry);
            }
            size = match.str(1) + "x" + match.str(2);
            game.End();
        }
        const std::string width = size.substr(0, size.find('x'));
        const std::string height = size.substr(size.find('x') + 1);

        std::vector<double> bareStarts;
        std::vector<double> gameStarts;
        std::vector<double> barePeaks;
        std::vector<double> walkPeaks;
        double streetPeak = 0;
        std::chrono::nanoseconds minimisedCpu{};
        std::chrono::nanoseconds shownCpu{};
        for ([[maybe_unused]] auto iteration : state) {
            for (int start = 0; start < Starts; ++start) {
                const auto timeStart = [&](const std::vector<std::string>& words) {
                    const auto begin = Clock::now();
                    auto child = std::make_unique<Child>(words, environment, log);
                    child->AwaitLine("The first frame is on screen");
                    return std::pair(std::chrono::duration<double, std::milli>(Clock::now() - begin).count(),
                                     std::move(child));
                };
                auto [bareStart, bare] = timeStart({programs + "/bare_window", width, height});
                bareStarts.push_back(bareStart);
                std::this_thread::sleep_for(500ms);
                barePeaks.push_back(bare->End());
                auto [gameStart, game] = timeStart({programs + "/rerudar"});
                gameStarts.push_back(gameStart);
                if (start + 1 < Starts) {
                    game->End();
                    continue;
                }
                // The last start goes on to the street, and is minimised there.
                game->AwaitLine("CLOUD OUT");
                const int x = 540 * std::stoi(width) / 1080;
                const int y = 1630 * std::stoi(height) / 1920;
                // Play, until the way to the street begins.
                for (int attempt = 0;; ++attempt) {
                    if (attempt == 100) {
                        throw std::runtime_error("the game did not go to the street");
                    }
                    Run({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y), "click",
                         "1"},
                        environment, home + "/xdotool");
                    if (game->ReadUntil("CLOUD IN", Clock::now() + 200ms)) {
                        break;
                    }
                }
                game->AwaitLine("CLOUD OUT");
                std::this_thread::sleep_for(2s);
                auto cpuBefore = game->CpuTime();
                std::this_thread::sleep_for(MinimisedSpan / 5);
                shownCpu = (game->CpuTime() - cpuBefore) * 5;
                // With no window manager, unmapping is what minimising comes to.
                Run({"xdotool", "windowunmap", "--sync", window}, environment, home + "/xdotool");
                std::this_thread::sleep_for(1s);
                cpuBefore = game->CpuTime();
                std::this_thread::sleep_for(MinimisedSpan);
                minimisedCpu = game->CpuTime() - cpuBefore;
                streetPeak = game->End();
            }
            Child walk({programs + "/walk_in_window", std::to_string(rooms)}, environment, home + "/walk");
            walkPeaks.push_back(walk.End(false));
        }

        Figures figures(state);
        const double bareStart = Median(bareStarts);
        const double gameStart = Median(gameStarts);
        figures.Note("the window's size, width", std::stod(width));
        figures.Note("  height", std::stod(height));
        figures.Note("first frame of a bare window, median, ms", bareStart);
        figures.Note("  the longest", *std::ranges::max_element(bareStarts));
        figures.Note("first frame of the game, median, ms", gameStart);
        figures.Note("  the longest", *std::ranges::max_element(gameStarts));
        figures.AtMost("  in the bare window's", gameStart / bareStart, 1.4);
        const double barePeak = Median(barePeaks);
        const double walkPeak = Median(walkPeaks);
        figures.Note("peak memory of a bare window, MiB", barePeak);
        figures.Note("peak memory after every screen, MiB", walkPeak);
        figures.AtMost("  beyond the bare window's, MiB", walkPeak - barePeak, 100);
        figures.Note("peak memory of the game itself, menu and street, MiB", streetPeak);
        const auto percent = [](std::chrono::nanoseconds cpu) {
            return 100 * std::chrono::duration<double>(cpu) / MinimisedSpan;
        };
        figures.Note("CPU on the street, % of a core", percent(shownCpu));
        figures.AtMost("CPU while minimised, % of a core", percent(minimisedCpu), 1);
        figures.Note("load average, before", loadBefore);
        figures.Note("  after", LoadAverage());
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

BENCHMARK(BesideBareWindow)->DenseRange(1, StreetRooms)->ArgName("rooms")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Bench

/*
 * Reads the command line into driver options and a single script, plays that script on a new
 * driver, and reports the outcome as the exit status. Problems travel upwards as exceptions, and
 * main alone prints them and chooses the status.
 */
#include "platform/log_output.hpp"
#include "playtest/driver.hpp"
#include "playtest/script/arguments.hpp"
#include "playtest/script/script.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace Playtest {
namespace {

constexpr const char* Usage = "usage: playtest [--data DIR] [--seed N] [--size WxH] [--content DIR] SCRIPT";

void SetOption(DriverOptions& options, std::string_view name, const std::string& value)
{
    if (name == "--data") {
        options.dataFolder = value;
    } else if (name == "--seed") {
        options.seed = Arguments(value).Count();
    } else if (name == "--size") {
        options.size = Arguments(value).Size();
    } else if (name == "--content") {
        options.extraContent.push_back(value);
    } else {
        throw UsageError(Usage);
    }
}

void Run(const std::vector<std::string>& words)
{
    DriverOptions options;
    std::vector<std::string> scripts;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // A lone "-" lacks the second dash and so counts as the script, standing for standard
        // input. The word after an option is taken as its value whatever it looks like: in "--seed
        // 7 a.txt" the 7 is consumed and a.txt is the script.
        if (!words[i].starts_with("--")) {
            scripts.push_back(words[i]);
        } else if (++i < words.size()) {
            SetOption(options, words[i - 1], words[i]);
        } else {
            throw UsageError(Usage);
        }
    }
    if (scripts.size() != 1) {
        throw UsageError(Usage);
    }

    const std::string& name = scripts.front();
    const bool isStandardInput = name == "-";
    std::ifstream file(name);
    // On some systems a directory opens as a stream without an error, so it is ruled out
    // separately.
    if (!isStandardInput && (!file || std::filesystem::is_directory(name))) {
        throw std::runtime_error("cannot read the script " + name);
    }
    Driver driver(options);
    RunScript(driver, isStandardInput ? std::cin : file, isStandardInput ? "stdin" : name, std::cout);
}

} // namespace
} // namespace Playtest

int main(int count, char** words)
{
    const Engine::Subscription log = Platform::LogToStandardError();
    try {
        // Skips the program's own name. With no further words the list is empty and Run throws the
        // usage.
        Playtest::Run({words + 1, words + count});
        return EXIT_SUCCESS;
    } catch (const Playtest::NotInThisBuild& error) {
        // Has a status of its own, so that a caller can tell a skipped script from a failed one.
        std::cerr << "skipped: " << error.what() << '\n';
        return Playtest::SkippedStatus;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

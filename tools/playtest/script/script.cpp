/*
 * Turns lines of text into calls of commands. RunScript hands each line to RunLine, which takes
 * the command's name off the front and leaves the rest in the same Arguments for the command to
 * consume. The checking commands run a nested query on what remains of their own line, and
 * `repeat` goes back into RunLine. Failures travel as exceptions, which gain the usage in RunLine
 * and the script's position in RunScript.
 */
#include "playtest/script/script.hpp"

#include "playtest/script/command.hpp"

#include <fmt/core.h>

#include <sstream>

namespace Playtest {
namespace {

void Run(const Command& command, Driver& driver, Arguments& arguments, std::ostream& output)
{
    if (const auto* action = std::get_if<Command::Action>(&command.run)) {
        (*action)(driver, arguments);
        // Checked after the call, because only the command knows how many words it takes; by then
        // the action has happened.
        arguments.RequireEnd();
    } else {
        const std::string answer = std::get<Command::Query>(command.run)(driver, arguments);
        // Comes before the output, so that a line with surplus words prints no answer.
        arguments.RequireEnd();
        output << answer << '\n' << std::flush;
    }
}

std::string Ask(Driver& driver, Arguments& arguments)
{
    // Leaves the words after the query unread, since `expect` still needs them.
    const Command* command = TakeCommand(arguments);
    const auto* query = command ? std::get_if<Command::Query>(&command->run) : nullptr;
    if (!query) {
        throw UsageError("expected a command that prints something");
    }
    return (*query)(driver, arguments);
}

void RequireEqual(const std::string& answer, const std::string& expected)
{
    if (answer != expected) {
        throw std::runtime_error(fmt::format("expected '{}' but found '{}'", expected, answer));
    }
}

void Expect(Driver& driver, Arguments& arguments)
{
    const std::string answer = Ask(driver, arguments);
    RequireEqual(answer, arguments.Text());
}

void Keep(Driver& driver, Arguments& arguments)
{
    // Copied before Ask consumes it. This wording is the key, so `expect kept` must repeat it
    // exactly; keeping it again replaces the answer.
    const std::string question(arguments.Rest());
    driver.KeptAnswers()[question] = Ask(driver, arguments);
}

void ExpectKept(Driver& driver, Arguments& arguments)
{
    const auto kept = driver.KeptAnswers().find(std::string(arguments.Rest()));
    if (kept == driver.KeptAnswers().end()) {
        throw std::runtime_error("that answer was not kept");
    }
    RequireEqual(Ask(driver, arguments), kept->second);
}

void Repeat(Driver& driver, Arguments& arguments, std::ostream& output)
{
    const std::uint64_t rounds = arguments.Count();
    const std::string commands = arguments.Text();
    for (std::uint64_t round = 0; round < rounds; ++round) {
        std::istringstream lines(commands);
        // Two rounds of `a|b` run a, b, a, b.
        for (std::string line; std::getline(lines, line, '|');) {
            RunLine(driver, line, output);
        }
    }
}

const bool added = AddCommands({
    {"expect", "COMMAND TEXT", Expect},
    {"keep", "COMMAND", Keep},
    {"expect kept", "COMMAND", ExpectKept},
});

} // namespace

void RunLine(Driver& driver, std::string_view line, std::ostream& output)
{
    Arguments arguments(line);
    // Reads from a copy, so that the first word is still there for the lookups below.
    if (arguments.IsEmpty() || Arguments(arguments).Word().starts_with('#')) {
        return;
    }
    // Not in the table, because an Action receives no output stream.
    if (arguments.Skip("repeat")) {
        Repeat(driver, arguments, output);
        return;
    }
    const Command* command = TakeCommand(arguments);
    if (!command) {
        throw std::runtime_error(fmt::format("unknown command '{}'", arguments.Word()));
    }
    try {
        Run(*command, driver, arguments, output);
    } catch (const UsageError& error) {
        throw UsageError(fmt::format("{} (usage: {} {})", error.what(), command->name, command->parameters));
    }
}

void RunScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& output)
{
    int number = 0;
    std::string line;
    try {
        while (std::getline(script, line)) {
            ++number;
            RunLine(driver, line, output);
        }
        if (driver.IsRunning()) {
            // Replaces the text that the handlers below quote.
            line = "the quit that ends the script";
            driver.Quit();
        }
    } catch (const NotInThisBuild& error) {
        // Must precede the general handler, which would turn a skip into a failure.
        throw NotInThisBuild(fmt::format("{}:{}: {}: {}", name, number, line, error.what()));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}: {}", name, number, line, error.what()));
    }
}

} // namespace Playtest

#include "playtest/script/script.hpp"

#include "playtest/script/command.hpp"

#include <fmt/core.h>

#include <istream>
#include <ostream>

namespace Playtest {
namespace {

void Run(const Command& command, Driver& driver, Arguments& arguments, std::ostream& output)
{
    if (const auto* action = std::get_if<Command::Action>(&command.run)) {
        (*action)(driver, arguments);
        arguments.RequireEnd();
    } else {
        const std::string answer = std::get<Command::Query>(command.run)(driver, arguments);
        arguments.RequireEnd();
        output << answer << '\n' << std::flush;
    }
}

void Expect(Driver& driver, Arguments& arguments)
{
    const Command* command = TakeCommand(arguments);
    const auto* query = command ? std::get_if<Command::Query>(&command->run) : nullptr;
    if (!query) {
        throw UsageError("expected a command that prints something");
    }
    const std::string answer = (*query)(driver, arguments);
    if (const std::string expected = arguments.Text(); answer != expected) {
        throw std::runtime_error(fmt::format("expected '{}' but found '{}'", expected, answer));
    }
}

const bool added = AddCommands({{"expect", "COMMAND TEXT", Expect}});

void RunLine(Driver& driver, std::string_view line, std::ostream& output)
{
    Arguments arguments(line);
    if (arguments.IsEmpty() || Arguments(arguments).Word().starts_with('#')) {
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

} // namespace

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
            line = "the quit that ends the script";
            driver.Quit();
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}: {}", name, number, line, error.what()));
    }
}

} // namespace Playtest

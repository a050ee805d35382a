#include "playtest/monkey/monkey.hpp"

#include "engine/core/log.hpp"
#include "playtest/script/command.hpp"

namespace Playtest {
namespace {

/// Any change to the game changes what a seed does, so one unlucky round must not fail a script.
constexpr int MostRounds = 8;

void LetLoose(Driver& driver, Arguments& arguments)
{
    const Engine::Seconds span(arguments.NonNegativeNumber());
    std::vector<std::string> missing;
    while (!arguments.IsEmpty()) {
        missing.push_back(arguments.Word());
    }

    Monkey monkey(driver);
    int rounds = 0;
    do {
        monkey.Play(span);
        std::erase_if(missing, [&](const std::string& event) { return monkey.GetDiary().Has(event); });
    } while (!missing.empty() && ++rounds < MostRounds);

    Engine::Log::Info("The monkey's diary: {}", monkey.GetDiary().Summary());
    if (!missing.empty()) {
        throw std::runtime_error("the monkey's diary has no " + missing.front());
    }
}

const bool added = AddCommands({{"monkey", "SECONDS [EVENT...]", LetLoose}});

} // namespace
} // namespace Playtest

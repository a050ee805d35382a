#include "playtest/script/command.hpp"

#include <map>

namespace Playtest {
namespace {

/// In falling order, so that "expect fits" comes before any name that it begins with.
auto& Commands()
{
    static std::map<std::string_view, Command, std::greater<>> commands;
    return commands;
}

} // namespace

bool AddCommands(std::initializer_list<Command> commands)
{
    for (const Command& command : commands) {
        if (!Commands().emplace(command.name, command).second) {
            throw std::logic_error("Two commands are named " + std::string(command.name));
        }
    }
    return true;
}

const Command* TakeCommand(Arguments& line)
{
    for (const auto& [name, command] : Commands()) {
        if (line.Skip(name)) {
            return &command;
        }
    }
    return nullptr;
}

} // namespace Playtest

#pragma once

#include "playtest/driver.hpp"
#include "playtest/script/arguments.hpp"

#include <variant>

namespace Playtest {

/// One thing that a script can say. It fails by throwing.
struct Command {
    using Action = void (*)(Driver&, Arguments&);
    /// Its answer is printed, or compared with a text when `expect` stands before it.
    using Query = std::string (*)(Driver&, Arguments&);

    /// One word or several.
    std::string_view name;
    /// For messages.
    std::string_view parameters;
    std::variant<Action, Query> run;
};

/// Each file under commands/ adds its table with this before `main` begins.
bool AddCommands(std::initializer_list<Command> commands);

/// Takes the longest name of a command from the front of the line. Null when there is none.
const Command* TakeCommand(Arguments& line);

} // namespace Playtest

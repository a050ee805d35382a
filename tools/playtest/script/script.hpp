#pragma once

#include <iosfwd>
#include <string_view>

namespace Playtest {

class Driver;

/// Throws when the line fails.
void RunLine(Driver& driver, std::string_view line, std::ostream& output);

/// Runs a script line by line, and then quits the game if it is still running. The first line that fails throws, with
/// the script's name, the line and the reason.
void RunScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& output);

} // namespace Playtest

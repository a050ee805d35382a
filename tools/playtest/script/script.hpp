#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string_view>

namespace Playtest {

class Driver;

/// The script needs what this build lacks, such as the testers' tools of a development build: it is skipped rather
/// than failed.
class NotInThisBuild final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The exit status of a skipped script, which test runners take for a skip.
constexpr int SkippedStatus = 77;

/// Throws when the line fails.
void RunLine(Driver& driver, std::string_view line, std::ostream& output);

/// Runs a script line by line, and then quits the game if it is still running. The first line that fails throws, with
/// the script's name, the line and the reason; a `NotInThisBuild` stays one.
void RunScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& output);

} // namespace Playtest

#include "playtest/script/command.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace Playtest {
namespace {

/// The resident set of this process, from the kernel's page counts: the field after the total size.
std::string ResidentMemory(Driver&, Arguments&)
{
    std::ifstream statm("/proc/self/statm");
    long long totalPages = 0;
    long long residentPages = 0;
    if (!(statm >> totalPages >> residentPages)) {
        throw std::runtime_error("the resident memory cannot be read on this system");
    }
    const long long pageSize = sysconf(_SC_PAGESIZE);
    return fmt::format("{:.1f} MiB", static_cast<double>(residentPages * pageSize) / (1024.0 * 1024.0));
}

const bool added = AddCommands({{"memory", "", ResidentMemory}});

} // namespace
} // namespace Playtest

#include "playtest/obstacles.hpp"

#include "playtest/target.hpp"

namespace Playtest {

bool IsShowing(const Target& target)
{
    return static_cast<bool>(target.Find());
}

std::optional<std::string> FindTransition()
{
    return std::nullopt;
}

} // namespace Playtest

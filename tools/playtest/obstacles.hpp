#pragma once

#include <optional>
#include <string>

// All that `await` and `settle` know about the game.
namespace Playtest {

class Driver;
class Target;

/// It is active and, if it is a screen, has been shown: a screen that is only kept loaded does not count.
bool IsShowing(const Target& target);

/// Something that is in the player's way and will pass by itself, in words; none when the way is clear.
std::optional<std::string> FindTransition();

/// Presses next if a narrative is waiting for that. Says so while one is playing; none when there is no narrative.
std::optional<std::string> AdvanceNarrative(Driver& driver);

} // namespace Playtest

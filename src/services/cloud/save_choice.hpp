#pragma once

#include "services/save/save_map.hpp"

namespace Quorbel::Rerudar::Peristence {

/// Decides which save the game goes on with; one of them is taken whole. The local one wins, unless the cloud's has
/// come further in the previous version of the game, or the local one holds no progress at all.
bool CloudWins(const SaveMap& local, const SaveMap& cloud);

} // namespace Quorbel::Rerudar::Peristence

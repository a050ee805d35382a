#pragma once

#include "services/save/save_map.hpp"

#include <vector>

namespace Quorbel::Rerudar::Peristence {

/// Decides which save the game goes on with; one of them is taken whole. The local one wins, unless the cloud's has
/// come further in the previous version of the game, or the local one holds no progress at all. Progress is any entry
/// but the stamps, the keys named as no progress, and empty records: what a start writes by itself, before the player
/// has done anything, must not outweigh a copy that the player has played.
bool CloudWins(const SaveMap& local, const SaveMap& cloud, const std::vector<std::string>& notProgress = {});

/// Whether there is anything but the stamps, the keys that are no progress and empty records.
bool HoldsProgress(const SaveMap& save, const std::vector<std::string>& notProgress);

} // namespace Quorbel::Rerudar::Peristence

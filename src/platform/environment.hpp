#pragma once

#include <string>

namespace Platform {

/// The folder `content` beside the executable.
std::string ContentFolder();

/// The per-user folder for the player's data and the log. It is created if need be; throws when it cannot be.
std::string DataFolder();

/// Where the local game services keep the cloud copy: the folder that `RERUDAR_CLOUD_FOLDER` names, else the data
/// folder.
std::string CloudFolder();

/// The address of a remote wardrobe catalog that `RERUDAR_WARDROBE_CATALOG` names, for the game to dress Reru from
/// instead of its own wardrobe; empty for none.
std::string WardrobeCatalog();

/// The name under which the player is logged in to this machine.
std::string PlayerName();

/// The code of the language that the player's system is set to, such as "uk"; empty when it does not say.
std::string SystemLanguage();

} // namespace Platform

#pragma once

#include <string>

namespace Platform {

/// The folder `content` beside the executable.
std::string ContentFolder();

/// The per-user folder for the player's data and the log. It is created if need be; throws when it cannot be.
std::string DataFolder();

/// The code of the language that the player's system is set to, such as "uk"; empty when it does not say.
std::string SystemLanguage();

} // namespace Platform

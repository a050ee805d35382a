#pragma once

#include "engine/core/subscription.hpp"

#include <cstddef>
#include <string>

namespace Platform {

/// Writes the log to standard error for as long as the subscription lasts.
Engine::Subscription LogToStandardError();

/// The same for a file. A full file takes the place of the one before it, so the log never holds more than twice
/// `largestSize` bytes. A file that cannot be opened costs a warning and no more; lines that cannot be written, as on a
/// full disk, are lost, and standard error says so once until one is written again.
Engine::Subscription LogToFile(const std::string& file, std::size_t largestSize = std::size_t{512} * 1024);

} // namespace Platform

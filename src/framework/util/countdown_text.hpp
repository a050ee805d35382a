#pragma once

#include "engine/core/time/duration.hpp"

#include <string>

namespace Quorbel::Util {

/// "hh:mm:ss" with total hours, so 25 hours read "25:00:00". A part of a second is dropped, and a span that has run out
/// reads "00:00:00".
std::string CountdownText(Engine::TimeSpan left);

} // namespace Quorbel::Util

/*
 * Formats a remaining span as clock text.
 */
#include "framework/util/countdown_text.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace Quorbel::Util {

std::string CountdownText(Engine::TimeSpan left)
{
    // `hh_mm_ss` splits the magnitude, so unclamped, minus five seconds would read "00:00:05".
    const std::chrono::hh_mm_ss parts(std::max(left, Engine::TimeSpan::zero()));
    return fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(), parts.seconds().count());
}

} // namespace Quorbel::Util

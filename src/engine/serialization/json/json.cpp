/*
 * Compares names for the reading of records, which tries the exact match before the looser one.
 */
#include "engine/serialization/json/json.hpp"

#include <algorithm>

namespace Engine::Json::Detail {

bool EqualExactly(std::string_view left, std::string_view right)
{
    return left == right;
}

bool EqualIgnoringCase(std::string_view left, std::string_view right)
{
    // Only A to Z are folded; all other bytes must be equal.
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(left, right, {}, lower, lower);
}

} // namespace Engine::Json::Detail

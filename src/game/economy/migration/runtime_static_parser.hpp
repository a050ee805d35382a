#pragma once

#include "game/economy/props_saves.hpp"

namespace Quorbel::Rerudar {

/// What the previous version's save becomes. After a failure it holds what was converted until then, and the defaults
/// make up for the rest.
struct ParsedData {
    RoomProps PropsData;
    int ClickLevel = 0;
    float Coins = 1'000'000.0F;
    bool IsValid = false;
};

namespace RuntimeStaticParser {

/// The address of the conversion table: a JSON object that lists, for each prop in the order of their ids, the old keys
/// whose levels add up to its level.
inline constexpr const char* MatrixAddress = "Matrix";

/// Converts the old progress text. A failure is logged and shows in the result; it is never thrown.
Task<ParsedData> ParseRuntime(std::string rawData);

} // namespace RuntimeStaticParser
} // namespace Quorbel::Rerudar

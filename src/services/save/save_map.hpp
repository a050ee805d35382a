#pragma once

#include <tsl/ordered_map.h>

#include <string>

namespace Quorbel::Rerudar::Peristence {

/// A whole save: each key with its value's JSON text, in the order the keys first came.
using SaveMap = tsl::ordered_map<std::string, std::string>;

// The keys that the store itself writes or reads.
inline constexpr const char* UploadedCloudDate = "UpdateTime";
inline constexpr const char* CreatedCloudDate = "CreateTime";
inline constexpr const char* CloseTime = "CloseTime";
inline constexpr const char* GameVersion = "GameVersion";
inline constexpr const char* SaveKeyGameProgress = "GameProgress";
inline constexpr const char* IsOldSaveParsed = "OldSaveParsed";

} // namespace Quorbel::Rerudar::Peristence

#pragma once

#include <string_view>

/// The text-sprite tags of the currencies (config/text_sprites).
namespace Quorbel::Rerudar::IconsConstants {

inline constexpr std::string_view Coin = "<sprite index=0>";
inline constexpr std::string_view DozOduzi = "<sprite index=1>";
inline constexpr std::string_view ShitBucks = "<sprite index=2>";
inline constexpr std::string_view SmokeCoins = "<sprite index=27>";

} // namespace Quorbel::Rerudar::IconsConstants

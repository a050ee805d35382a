/*
 * Holds a handful of English texts as compile-time string views, with no logic.
 */
#pragma once

#include <string_view>

/// English wordings, for reference. What the player reads comes from the terms under content/locale.
namespace Quorbel::Rerudar::LocalizationConstants {

// As inline constexpr variables they can be included in many source files without duplicate
// definitions. Each view points at a literal, which lives as long as the program, so copying a
// view is cheap and needs no owner. Level alone begins in lower case, which matters to an exact
// comparison.
inline constexpr std::string_view Level = "level";
inline constexpr std::string_view Buy = "Buy";
inline constexpr std::string_view HeyFriendLetsLearnHowToPlay = "Hey friend, let's learn how to play!";
inline constexpr std::string_view ClickOnTheHighlightedAreaToEarnCoins = "Click on the highlighted area to earn coins!";
inline constexpr std::string_view ClickButtonToBuyUpgradeAndGetMoreCoins =
    "Click on this button to buy an upgrade and get more coins!";
inline constexpr std::string_view InStoreYouCanBuyItemsAndDecorateYourHomeTheWayYouWant =
    "In the Store you can buy any items and decorate your home the way you want!";
inline constexpr std::string_view ClickButtonAndBuyBoosters =
    "Click on this button and you will be able to buy various temporary boosts for your clicks!";
inline constexpr std::string_view Coins = "Coins";
inline constexpr std::string_view Max = "Max";

} // namespace Quorbel::Rerudar::LocalizationConstants

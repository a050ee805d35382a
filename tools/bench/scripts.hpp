#pragma once

#include <string>

namespace Playtest {
class Driver;
}

namespace Bench {

/// Runs lines of a playtest script, and leaves the game running.
void Play(Playtest::Driver& driver, const std::string& script);

/// Saves a player who has seen every story and owns every prop of the first room in its last grade.
void SaveFurnishedRoom(Playtest::Driver& driver);

/// Saves a player who has also built a room on every plot of the street, and owns every prop of each.
void SaveFurnishedStreet(Playtest::Driver& driver);

constexpr const char* ToRoadmap = "tap MainMenuScreen._playButton \n await RoadmapScreen \n settle";
constexpr const char* ToRoom = "tap RoadmapBrain._baseRerudarBtn \n await RoomScreen \n settle";
constexpr const char* OpenPropShop = "tap ShopTypeSelector._localRoomShopButton \n wait 1";
constexpr const char* OpenBoosterShop = "tap ShopTypeSelector._boostersShopButton \n wait 1";

} // namespace Bench

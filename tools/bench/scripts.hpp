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

/// The rooms of a whole street: the first and one on each plot.
constexpr int StreetRooms = 5;

/// Saves a player who has also built rooms on the first plots of the street, up to that many rooms in all, and owns
/// every prop of each.
void SaveFurnishedStreet(Playtest::Driver& driver, int rooms = StreetRooms);

/// From the start of a game saved by `SaveFurnishedStreet` with that many rooms, through every screen and popup: the
/// menu's, the street's, the wardrobe and the avatar room, the arcade, each room with its shops and popups, the offline
/// income, an interstitial, and a cooking level played to its prizes.
std::string EveryScreen(int rooms);

/// To a room on a plot of the street, from the street.
std::string ToPlot(int plot);

constexpr const char* ToRoadmap = "tap MainMenuScreen._playButton \n await RoadmapScreen \n settle";
constexpr const char* ToRoom = "tap RoadmapBrain._baseRerudarBtn \n await RoomScreen \n settle";
constexpr const char* OpenPropShop = "tap ShopTypeSelector._localRoomShopButton \n wait 1";
constexpr const char* OpenBoosterShop = "tap ShopTypeSelector._boostersShopButton \n wait 1";

} // namespace Bench

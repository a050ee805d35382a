/*
 * Builds the saves and the playtest scripts that the benchmarks and the windowed walk share. The
 * room tables are turned into JSON text, which goes to the driver as `put` lines through `Play`,
 * the one way that scripts reach the game here. The saves and the routes depend on each other: a
 * plot's number in the `Roadmap` save is the one that `ToPlot` taps, so a save must hold at least
 * as many rooms as the script visits. Save first, then play a script that launches the game.
 */
#include "bench/scripts.hpp"

#include "playtest/script/script.hpp"

#include <fmt/format.h>

#include <array>
#include <iostream>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Bench {
namespace {

/// A room's props in the order of their ids, and the currency it earns.
struct Room {
    // Used as the key of the room in the saves. Names go into the JSON unescaped, so they can't
    // hold quotes or backslashes.
    const char* name;
    const char* currency;
    // The position in this list is written out as `CurrentID`, so moving a prop changes its id.
    std::vector<std::string> props;
    /// The first of the props that begin at their second grade, if any do.
    std::size_t firstLateProp;
};

/// Props of the rooms on the plots are named by their place in the shop.
std::vector<std::string> Numbered(int count)
{
    std::vector<std::string> props;
    // Counts from 1, so `Numbered(11)` runs from "Item 1" to "Item 11", while the ids made from
    // the positions run from 0 to 10.
    for (int number = 1; number <= count; ++number) {
        props.push_back(fmt::format("Item {}", number));
    }
    return props;
}

// The last number is a position counted from 0: of these 14 props, 11 to 13, "Night light", "Toy
// cat" and "Poster", begin at the second grade.
const Room FirstRoom{"Korrik",
                     "Coins",
                     {"Floor", "Wall", "Window", "Stool", "Tigra", "Simple pack", "Flower", "Shelf", "Cactus",
                      "Toy box", "Marmon", "Night light", "Toy cat", "Poster"},
                     11};

// In the order of the plots, so the first entry stands on `Plot1`. A late position equal to the
// number of props, as in the Gem Cave with 11 of 11, means that none begins at the second grade.
// The last two rooms share a currency, which matters for the numbering in `SaveFurnishedStreet`.
const std::array<Room, 4> PlotRooms{{
    {"Smoke Room", "SmokeCoins", Numbered(11), 9},
    {"Greenhouse", "ShitBucks", Numbered(12), 8},
    {"Gem Cave", "DozOduzi", Numbered(11), 11},
    {"Star Loft", "DozOduzi", Numbered(13), 11},
}};

constexpr int HighestLevel = 25;

/// The room's entry in `PropsSaves`, with every prop at the highest level.
std::string FurnishedProps(const Room& room)
{
    std::vector<std::string> props;
    for (const std::string& name : room.props) {
        // The size is read before the new entry is added, so it is the position of this prop. In
        // the first room "Night light" gets `"CurrentID":11` and `"StartGrade":1`. Doubled braces
        // come out as single ones.
        props.push_back(fmt::format(R"("{}":{{"CurrentLevel":{},"CurrentID":{},"StartGrade":{}}})", name, HighestLevel,
                                    props.size(), props.size() >= room.firstLateProp ? 1 : 0));
    }
    return fmt::format(R"("{}":{{{}}})", room.name, fmt::join(props, ","));
}

} // namespace

void Play(Playtest::Driver& driver, const std::string& script)
{
    // Splits at line breaks and nothing else. The spaces around a command, and lines of nothing
    // but spaces such as the last of `EveryScreen`, are passed on to `RunLine`.
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        try {
            Playtest::RunLine(driver, line, std::cout);
        } catch (const std::exception& error) {
            // Puts the line that failed in front of the message, since a script has many lines.
            // The lines after it are not run.
            throw std::runtime_error(fmt::format("{}: {}", line, error.what()));
        }
    }
}

void SaveFurnishedRoom(Playtest::Driver& driver)
{
    Play(driver, fmt::format("put PropsSaves {{{}}}", FurnishedProps(FirstRoom)));
    Play(driver, R"(put YoungMode {"Age":30}
                    put BUS_Money {"Coins":1e7}
                    put BUS_Click {"Coins":20}
                    put TutorRM 3
                    put RoomNarrative {"Korrik":0,"SpeedTipKey":170})");
}

void SaveFurnishedStreet(Playtest::Driver& driver, int rooms)
{
    // The count includes the first room, which has no plot. The check must come before
    // `first(rooms - 1)` below, whose behaviour is undefined for a count outside the array.
    if (rooms < 1 || rooms > 1 + static_cast<int>(PlotRooms.size())) {
        throw std::invalid_argument(fmt::format("a street has one to {} rooms", 1 + PlotRooms.size()));
    }
    // The first room is put in by hand here and in the two lists below, as it belongs to every
    // street but has no entry in `plots`.
    std::vector<std::string> props{FurnishedProps(FirstRoom)};
    std::vector<std::string> plots;
    std::vector<std::string> stories{R"("Korrik":0)"};
    // Each currency's rooms, numbered in the order that they were built.
    std::map<std::string, std::vector<std::string>> builds{{FirstRoom.currency, {R"("Korrik":0)"}}};
    // With `rooms` at 3 this takes the Smoke Room and the Greenhouse; with 1 it takes nothing, and
    // `Roadmap` is saved as an empty list.
    for (const Room& room : std::span(PlotRooms).first(rooms - 1)) {
        props.push_back(FurnishedProps(room));
        plots.push_back(fmt::format(R"({{"BuildKey":"Plot{}","RoomKey":"{}"}})", plots.size() + 1, room.name));
        stories.push_back(fmt::format(R"("{}":0)", room.name));
        // Creates an empty list the first time that a currency is met. The size before the push is
        // then the room's number within its currency: the Gem Cave gets 0 and the Star Loft 1,
        // both under `DozOduzi`.
        auto& built = builds[room.currency];
        built.push_back(fmt::format(R"("{}":{})", room.name, built.size()));
    }
    std::vector<std::string> currencies;
    for (const auto& [currency, built] : builds) {
        // Gives, for example, `"DozOduzi":{"Gem Cave":0,"Star Loft":1}`.
        currencies.push_back(fmt::format(R"("{}":{{{}}})", currency, fmt::join(built, ",")));
    }
    Play(driver, fmt::format("put PropsSaves {{{}}}", fmt::join(props, ",")));
    Play(driver, fmt::format("put Roadmap [{}]", fmt::join(plots, ",")));
    Play(driver, fmt::format(R"(put RoomNarrative {{{},"SpeedTipKey":170}})", fmt::join(stories, ",")));
    Play(driver, fmt::format("put BUS_Builds_Dynamic {{{}}}", fmt::join(currencies, ",")));
    // Money and click income are stored for all four currencies, however few rooms are built.
    Play(driver, R"(put YoungMode {"Age":30}
                    put BUS_Money {"Coins":1e7,"SmokeCoins":1e7,"ShitBucks":1e7,"DozOduzi":1e7}
                    put BUS_Click {"Coins":20,"SmokeCoins":20,"ShitBucks":20,"DozOduzi":20}
                    put TutorRM 3
                    put TutorBankRM 1)");
}

// Plots count from 1; the first room is reached with `ToRoom` instead.
std::string ToPlot(int plot)
{
    return fmt::format("tap /Plot{}/Interact \n await RoomScreen \n settle", plot);
}

std::string EveryScreen(int rooms)
{
    // The pieces are joined as plain text. Each ends in a line break and some spaces, so the next
    // one starts on a line of its own. This piece ends on the roadmap, where the trips to the
    // rooms begin.
    std::string script = R"(signin on
        adverts on
        launch
        await MainMenuScreen
        settle
        tap MainMenuScreen._settingsButton
        await SettingsScreen
        tap SettingsScreen._cancelButton[0]
        settle
        tap MainMenuScreen._ourGames
        await OurGamesScreen
        tap OurGamesScreen._closeButton
        settle
        tap MainMenuScreen._shopButton
        await DonateScreen
        tap DonateScreen._close
        settle
        tap MainMenuScreen._calendarButton
        await DailyRewardScreen
        tap DailyRewardScreen._close
        settle
        tap MainMenuScreen._playerAvatarBtn
        await PlayerCustomizationScreen
        settle
        tap PlayerCustomizationScreen.CloseButton
        await MainMenuScreen
        settle
        tap MainMenuScreen._playButton
        await RoadmapScreen
        settle
        tap BankBrain._bankBtn
        wait 1
        tap BankBrain._closeCross
        settle
        tap RoadmapBrain._playerAvatarBtn
        await PlayerAvatarScreen
        settle
        tap PlayerAvatarScreen.OpenSkinCustomizationButton
        await PlayerCustomizationScreen
        settle
        tap PlayerCustomizationScreen.CloseButton
        await PlayerAvatarScreen
        settle
        tap PlayerAvatarScreen.ReturnButton
        await RoadmapScreen
        settle
        tap RoadmapBrain._miniGamesButton
        await MiniGameScreen
        tap MiniGameScreen._startButton
        wait 3
        tap MiniGameScreen._roadmapBtn
        await RoadmapScreen
        settle
        tap RoadmapEventButton[1]._button
        await EventEnterPopup
        tap EventEnterPopup.CancelButton
        settle
        )";
    // Room 0 is the first room and the others are on the plots of the same number. Each pass
    // leaves from the roadmap and returns to it, so the passes can follow one another in any
    // number.
    for (int room = 0; room < rooms; ++room) {
        script += room == 0 ? std::string(ToRoom) : ToPlot(room);
        script += R"(
            tap RoomBrain._clickBtn 10
            tap PopupButtons._bigShopBtn
            await DonateScreen
            tap DonateScreen._close
            settle
            tap PopupButtons._calendarBtn
            await DailyRewardScreen
            tap DailyRewardScreen._close
            settle
            tap PopupButtons._ratingBtn
            await RaitingPopup
            wait 2
            tap RaitingPopup._closeButtons[0]
            settle
            tap ShopTypeSelector._localRoomShopButton
            wait 1
            tap ShopTypeSelector._boostersShopButton
            wait 1
            tap RoomScreen._roadmapBtn[0]
            await RoadmapScreen
            settle
            )";
    }
    // The reward button leads into the first room, so the advert is asked for there, and the
    // script has to go back to the roadmap before it can scroll the street and leave for the menu.
    script += R"(away 3600
        tap RoadmapBrain._baseRerudarBtn
        await DailyRewardPopup
        wait 4
        tap DailyRewardPopup._calmButton
        settle
        advert ask interstitial
        wait 1
        advert finish
        tap RoomScreen._roadmapBtn[0]
        await RoadmapScreen
        drag RoadmapScreen.roadmapScrollView -3000 0
        wait 1
        drag RoadmapScreen.roadmapScrollView 3000 0
        wait 1
        tap RoadmapScreen._mainMenuButton
        await MainMenuScreen
        cooking config/events/cooking/burger_1
        await CookingScreen
        cook 8
        await EventRewardScreen
        wait 2
        )";
    return script;
}

} // namespace Bench

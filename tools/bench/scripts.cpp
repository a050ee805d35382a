#include "bench/scripts.hpp"

#include "playtest/script/script.hpp"

#include <fmt/format.h>

#include <array>
#include <iostream>
#include <sstream>
#include <vector>

namespace Bench {
namespace {

/// A room's props in the order of their ids, and the currency it earns.
struct Room {
    const char* name;
    const char* currency;
    std::vector<std::string> props;
    /// The first of the props that begin at their second grade, if any do.
    std::size_t firstLateProp;
};

/// Props of the rooms on the plots are named by their place in the shop.
std::vector<std::string> Numbered(int count)
{
    std::vector<std::string> props;
    for (int number = 1; number <= count; ++number) {
        props.push_back(fmt::format("Item {}", number));
    }
    return props;
}

const Room FirstRoom{"Korrik",
                     "Coins",
                     {"Floor", "Wall", "Window", "Stool", "Tigra", "Simple pack", "Flower", "Shelf", "Cactus",
                      "Toy box", "Marmon", "Night light", "Toy cat", "Poster"},
                     11};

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
        props.push_back(fmt::format(R"("{}":{{"CurrentLevel":{},"CurrentID":{},"StartGrade":{}}})", name, HighestLevel,
                                    props.size(), props.size() >= room.firstLateProp ? 1 : 0));
    }
    return fmt::format(R"("{}":{{{}}})", room.name, fmt::join(props, ","));
}

} // namespace

void Play(Playtest::Driver& driver, const std::string& script)
{
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        try {
            Playtest::RunLine(driver, line, std::cout);
        } catch (const std::exception& error) {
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

void SaveFurnishedStreet(Playtest::Driver& driver)
{
    std::vector<std::string> props{FurnishedProps(FirstRoom)};
    std::vector<std::string> plots;
    std::vector<std::string> stories{R"("Korrik":0)"};
    for (const Room& room : PlotRooms) {
        props.push_back(FurnishedProps(room));
        plots.push_back(fmt::format(R"({{"BuildKey":"Plot{}","RoomKey":"{}"}})", plots.size() + 1, room.name));
        stories.push_back(fmt::format(R"("{}":0)", room.name));
    }
    Play(driver, fmt::format("put PropsSaves {{{}}}", fmt::join(props, ",")));
    Play(driver, fmt::format("put Roadmap [{}]", fmt::join(plots, ",")));
    Play(driver, fmt::format(R"(put RoomNarrative {{{},"SpeedTipKey":170}})", fmt::join(stories, ",")));
    Play(driver, R"(put YoungMode {"Age":30}
                    put BUS_Money {"Coins":1e7,"SmokeCoins":1e7,"ShitBucks":1e7,"DozOduzi":1e7}
                    put BUS_Click {"Coins":20,"SmokeCoins":20,"ShitBucks":20,"DozOduzi":20}
                    put BUS_Builds_Dynamic {"Coins":{"Korrik":0},"SmokeCoins":{"Smoke Room":0},"ShitBucks":{"Greenhouse":0},"DozOduzi":{"Gem Cave":0,"Star Loft":1}}
                    put TutorRM 3
                    put TutorBankRM 1)");
}

} // namespace Bench

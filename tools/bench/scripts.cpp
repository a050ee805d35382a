#include "bench/scripts.hpp"

#include "playtest/script/script.hpp"

#include <fmt/format.h>

#include <array>
#include <iostream>
#include <sstream>
#include <vector>

namespace Bench {
namespace {

constexpr std::array Props{"Floor", "Wall",   "Window",  "Stool",  "Tigra",       "Simple pack", "Flower",
                           "Shelf", "Cactus", "Toy box", "Marmon", "Night light", "Toy cat",     "Poster"};
constexpr int HighestLevel = 25;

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
    std::vector<std::string> props;
    for (const char* name : Props) {
        props.push_back(fmt::format(R"("{}":{{"CurrentLevel":{},"CurrentID":{},"StartGrade":{}}})", name, HighestLevel,
                                    props.size(), props.size() > 10 ? 1 : 0));
    }
    Play(driver, fmt::format(R"(put PropsSaves {{"Korrik":{{{}}}}})", fmt::join(props, ",")));
    Play(driver, R"(put YoungMode {"Age":30}
                    put BUS_Money {"Coins":1e7}
                    put BUS_Click {"Coins":20}
                    put TutorRM 3
                    put RoomNarrative {"Korrik":0,"SpeedTipKey":170})");
}

} // namespace Bench

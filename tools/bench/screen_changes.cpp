/*
 * Measures the worst frame of each change of screen, for a new player, for one with a furnished
 * room and for one with a whole street. A benchmark builds its own `TimedGame` at the size it is
 * given, stores a save if the player needs one, and hands `Walk` a list of named scripts. `Walk`
 * launches the game and plays them in order, each picking up on the screen where the last one
 * ended, so steps can't be reordered or dropped on their own.
 */
#include "bench/scripts.hpp"
#include "bench/timed_game.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <string>
#include <vector>

// Walks through the screens in a game that has just been started, so every file is parsed, every page uploaded and
// every glyph rasterised on the way.
namespace Bench {
namespace {

// Both members are borrowed pointers, so the text behind them must outlive the call to `Walk`.
struct Step {
    const char* name;
    const char* script;
};

/// The window of a 1080p desktop, and a display that needs the art's full resolution.
void OnceOnEachDisplay(benchmark::internal::Benchmark* benchmark)
{
    // Each pair is width, then height. One iteration is all that a walk allows: a second would
    // start from the last screen of the first, with the files already loaded.
    benchmark->Args({540, 960})->Args({1080, 1920})->Iterations(1)->Unit(benchmark::kMillisecond);
}

Playtest::DisplaySize DisplayOf(const benchmark::State& state)
{
    // Reads the pair in the order in which `OnceOnEachDisplay` passes it: {540, 960} is 540 wide
    // and 960 high.
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

void Walk(benchmark::State& state, TimedGame& game, std::initializer_list<Step> steps)
{
    Figures figures(state);
    // The very first frame belongs to the start-up, which `BesideBareWindow` measures.
    Play(game.Driver(), "adverts on \n launch");
    // Throws the launch frames away, or they would count towards the first step.
    game.TakeFrames();
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& [name, script] : steps) {
            Play(game.Driver(), script);
            // Taking the frames also empties the game's record, so the figures below cover this
            // step alone.
            const Frames frames = game.TakeFrames();
            // The step's name is part of the label, which is why the repeated trips back to the
            // street are each named differently. The limit is 50 ms for the longest frame of a
            // step.
            figures.AtMost(fmt::format("longest frame, ms: {}", name), frames.times.Max(), 50);
            figures.Note("  in CPU time", frames.cpuTimes.Max());
            figures.Note("  most overdraw", frames.overdraw.Max());
        }
    }
}

void NewPlayersScreens(benchmark::State& state)
{
    TimedGame game(Engine::Drawing::Draw, DisplayOf(state));
    Walk(state, game,
         {
             {"to the age question", "await NeutralAgeScreen"},
             {"to the menu", "drag SnapScrolling._scrollRect 0 -600 \n wait 1 \n tap NeutralScreenManager._applyButton "
                             "\n await MainMenuScreen"},
             {"settings", "tap MainMenuScreen._settingsButton \n await SettingsScreen \n tap "
                          "SettingsScreen._cancelButton[0] \n settle"},
             {"to the roadmap and its story", ToRoadmap},
             {"to the room and its story", ToRoom},
         });
}

void ReturningPlayersScreens(benchmark::State& state)
{
    TimedGame game(Engine::Drawing::Draw, DisplayOf(state));
    // The save has to be in place before `Walk`, which launches the game.
    SaveFurnishedRoom(game.Driver());
    Walk(state, game,
         {
             {"to the menu", "await MainMenuScreen"},
             {"to the roadmap", ToRoadmap},
             {"to the furnished room", ToRoom},
             {"prop shop", OpenPropShop},
             {"booster shop", OpenBoosterShop},
             {"back to the roadmap", "tap RoomScreen._roadmapBtn[0] \n await RoadmapScreen"},
             {"to the room's offline income", "away 3600 \n tap RoadmapBrain._baseRerudarBtn \n await DailyRewardPopup "
                                              "\n wait 4 \n tap DailyRewardPopup._calmButton \n settle"},
             {"an interstitial", "advert ask interstitial \n wait 1 \n advert finish"},
             {"back to the menu", "tap RoomScreen._roadmapBtn[0] \n await RoadmapScreen \n tap "
                                  "RoadmapScreen._mainMenuButton \n await MainMenuScreen"},
         });
}

/// A player with a room on every plot: the first visit of each room, the wardrobe and a cooking level.
void StreetPlayersScreens(benchmark::State& state)
{
    TimedGame game(Engine::Drawing::Draw, DisplayOf(state));
    SaveFurnishedStreet(game.Driver());
    // The way back answers once the room has been shown for a moment.
    const std::string back = "wait 1 \n tap RoomScreen._roadmapBtn[0] \n await RoadmapScreen \n settle";
    // Owns the scripts that `ToPlot` returns by value, since the steps below keep bare pointers
    // into them. The index is the plot's number, with the first room at 0.
    const std::vector<std::string> toRooms{ToRoom, ToPlot(1), ToPlot(2), ToPlot(3), ToPlot(4)};
    Walk(state, game,
         {
             {"to the menu", "await MainMenuScreen"},
             {"to the street", ToRoadmap},
             {"to Korrik", toRooms[0].c_str()},
             {"back to the street", back.c_str()},
             {"to the Smoke Room", toRooms[1].c_str()},
             {"back to the street, again", back.c_str()},
             {"to the Greenhouse", toRooms[2].c_str()},
             {"back to the street, a third time", back.c_str()},
             {"to the Gem Cave", toRooms[3].c_str()},
             {"back to the street, a fourth time", back.c_str()},
             {"to the Star Loft", toRooms[4].c_str()},
             {"back to the street, a fifth time", back.c_str()},
             {"to the wardrobe", "tap RoadmapScreen._customizationMenuButton \n await PlayerCustomizationScreen \n "
                                 "settle"},
             {"back from the wardrobe", "tap PlayerCustomizationScreen.CloseButton \n await RoadmapScreen \n settle"},
             {"to the menu, from the street", "tap RoadmapScreen._mainMenuButton \n await MainMenuScreen"},
             {"to cooking", "cooking config/events/cooking/burger_1 \n await CookingScreen \n wait 1"},
         });
}

// Each benchmark runs twice, once for each display size, and builds a new game for each run.
BENCHMARK(NewPlayersScreens)->Apply(OnceOnEachDisplay);
BENCHMARK(ReturningPlayersScreens)->Apply(OnceOnEachDisplay);
BENCHMARK(StreetPlayersScreens)->Apply(OnceOnEachDisplay);

} // namespace
} // namespace Bench

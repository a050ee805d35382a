/*
 * Script commands that start, stop, pause and resume the game, each handed straight to the driver.
 */
#include "playtest/script/command.hpp"

namespace Playtest {
namespace {

void Open(Driver& driver, Arguments& arguments)
{
    const std::string folder = "scenes/";
    const std::string scene = arguments.Word();
    // The folder may be left out: "main" becomes "scenes/main", while "scenes/main" is passed on
    // as it is.
    driver.Launch(scene.starts_with(folder) ? scene : folder + scene);
}

const bool added = AddCommands({
    {"launch", "", [](Driver& driver, Arguments&) { driver.Launch(); }},
    {"open", "SCENE", Open},
    {"quit", "", [](Driver& driver, Arguments&) { driver.Quit(); }},
    {"kill", "", [](Driver& driver, Arguments&) { driver.Kill(); }},
    {"pause", "", [](Driver& driver, Arguments&) { driver.SetPaused(true); }},
    {"resume", "", [](Driver& driver, Arguments&) { driver.SetPaused(false); }},
});

} // namespace
} // namespace Playtest

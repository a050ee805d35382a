/*
 * Script commands for the language, the display size and the testers' panel.
 */
#include "engine/core/version.hpp"
#include "engine/localization/localization.hpp"
#include "playtest/script/command.hpp"
#include "playtest/script/script.hpp"

#include <algorithm>

namespace Playtest {
namespace {

using Engine::Localization;

void SetLanguage(Driver& driver, Arguments& arguments)
{
    const std::string code = arguments.Word();
    // An unknown code is refused before anything is changed.
    if (std::ranges::find(Localization::Languages, code) == Localization::Languages.end()) {
        throw UsageError("the game has no language '" + code + "'");
    }
    if (driver.IsRunning()) {
        Engine::Runtime::Get<Localization>().SetLanguage(code);
        driver.RunFrame();
    } else {
        // With the game closed there is no runtime to ask, so a temporary Localization on the
        // driver's preferences takes the choice, and the preferences are then committed.
        Localization(driver.Preferences(), {}).SetLanguage(code);
        driver.Preferences()->Commit();
    }
}

const bool added = AddCommands({
    {"language", "CODE", SetLanguage},
    {"size", "WxH", [](Driver& driver, Arguments& arguments) { driver.SetDisplaySize(arguments.Size()); }},
    {"debug-panel", "on|off",
     [](Driver& driver, Arguments& arguments) {
         const bool shown = arguments.OneOf({"on", "off"}) == "on";
         // Only showing the panel needs a development build; hiding it is accepted in any build.
         if (shown && !Engine::IsDevelopmentBuild()) {
             throw NotInThisBuild("the testers' panel is only in a development build");
         }
         driver.SetDeveloperTools(shown);
     }},
});

} // namespace
} // namespace Playtest

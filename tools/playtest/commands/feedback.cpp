#include "engine/scene/scene_manager.hpp"
#include "playtest/script/command.hpp"
#include "services/audio/all_sounds_scene.hpp"

#include <fmt/format.h>

namespace Playtest {
namespace {

std::string RingingSounds(Driver& driver, Arguments&)
{
    driver.RequireRunning();
    std::vector<std::string> names;
    for (const auto& scene :
         Engine::Runtime::Get<Engine::SceneManager>().FindAll<Quorbel::Rerudar::IAllSoundsScene>()) {
        for (const auto& source : scene->SoundSources()) {
            if (source->IsPlaying()) {
                const std::string& address = source->Clip().Address();
                names.push_back(address.substr(address.rfind('/') + 1));
            }
        }
    }
    return fmt::format("{}", fmt::join(names, " "));
}

std::string OpenedAddresses(Driver& driver, Arguments&)
{
    return fmt::format("{}", fmt::join(driver.Device().addresses, " "));
}

// Every start logs the first of these; the second takes faster fingers than a person has, and the third a pause in
// the one frame between a room's loading and its start.
bool IsRoutine(const std::string& error)
{
    return error.starts_with("DEBUG_TEST:") || error.starts_with("A sound was dropped") ||
           error.starts_with("Error while trying to get offline money");
}

std::string LoggedErrors(Driver& driver, Arguments&)
{
    auto errors = std::exchange(driver.LoggedErrors(), {});
    std::erase_if(errors, IsRoutine);
    return fmt::format("{}", fmt::join(errors, "; "));
}

const bool added = AddCommands({
    {"sounds", "", RingingSounds},
    {"addresses", "", OpenedAddresses},
    {"errors", "", LoggedErrors},
});

} // namespace
} // namespace Playtest

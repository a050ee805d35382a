/*
 * Starts an application on the content folders, applies the rules and the source scan to it, and
 * prints each fault to stderr. The exit code tells of failure if there is at least one fault or if
 * an exception ends the run.
 */
#include "content_check/rules.hpp"
#include "engine/application.hpp"
#include "engine/preferences/memory_preferences.hpp"
#include "platform/environment.hpp"
#include "platform/sdl/sdl_glyph_rasteriser.hpp"
#include "platform/system_clock.hpp"

#include <fmt/core.h>

#include <cstdlib>

/// Checks the content beside the program, and over it any folders that are named as arguments.
int main(int count, char** arguments)
{
    try {
        // The range starts at 1 to skip the program's own name.
        Engine::ApplicationSettings settings{.contentFolders = {arguments + 1, arguments + count}};
        // Comes last, because the folders named as arguments lie over this one.
        settings.contentFolders.push_back(Platform::ContentFolder());
        // FindFaults is not handed the application: the rules reach its services through Runtime,
        // so it must exist before that call and outlast it.
        const Engine::Application application({.clock = std::make_shared<Platform::SystemClock>(),
                                               .preferences = std::make_shared<Engine::MemoryPreferences>(),
                                               .glyphs = std::make_shared<Platform::SdlGlyphRasteriser>()},
                                              settings);
        const std::set<std::string> faults = ContentCheck::FindFaults(SOURCE_FOLDER);
        for (const std::string& fault : faults) {
            fmt::print(stderr, "{}\n", fault);
        }
        return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}

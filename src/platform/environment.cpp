/*
 * Resolves the folders, overrides and machine facts that the program reads at run time, by asking
 * SDL or the environment each time, with nothing cached between calls.
 */
#include "platform/environment.hpp"

#include "platform/sdl/sdl_support.hpp"

#include <SDL.h>

namespace Platform {
namespace {

template <class T>
using SdlMemory = std::unique_ptr<T, decltype([](void* memory) { SDL_free(memory); })>;

/// SDL ends its folders with a separator.
std::string TakeFolder(char* folder, std::string_view failure)
{
    if (!folder) {
        ThrowSdlError(failure);
    }
    // The temporary owner frees SDL's string at the end of this statement, once the characters
    // have been copied.
    std::string path = SdlMemory<char>(folder).get();
    path.pop_back();
    return path;
}

// A variable that is set but empty counts as unset, so the fallback is returned.
std::string Setting(const char* variable, std::string fallback)
{
    const char* value = SDL_getenv(variable);
    return value && *value ? value : std::move(fallback);
}

} // namespace

std::string ContentFolder()
{
    return TakeFolder(SDL_GetBasePath(), "The game cannot find its own folder") + "/content";
}

std::string DataFolder()
{
    return TakeFolder(SDL_GetPrefPath("Quorbel", "Rerudar"), "There is no folder for the player's data");
}

std::string CloudFolder()
{
    // The data folder is looked up first, so its failure throws even when the variable names
    // another folder.
    return Setting("RERUDAR_CLOUD_FOLDER", DataFolder());
}

std::string WardrobeCatalog()
{
    return Setting("RERUDAR_WARDROBE_CATALOG", "");
}

std::string PlayerName()
{
    return Setting("USER", "Player");
}

std::string SystemLanguage()
{
    // SDL returns the list in one block, most preferred locale first, so one free releases it all.
    const SdlMemory<SDL_Locale> locales(SDL_GetPreferredLocales());
    return locales && locales->language ? locales->language : "";
}

} // namespace Platform

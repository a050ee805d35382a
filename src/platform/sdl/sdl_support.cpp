/*
 * Releases SDL's objects, turns its errors into exceptions, and starts and stops its video part.
 */
#include "platform/sdl/sdl_support.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace Platform {

void SdlDeleter::operator()(SDL_Renderer* renderer) const
{
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const
{
    SDL_DestroyWindow(window);
}

void ThrowSdlError(std::string_view failure)
{
    throw std::runtime_error(std::string(failure) + " (" + SDL_GetError() + ")");
}

SdlVideo::SdlVideo(const char* drivers)
{
    // SDL reads this hint while it starts video, so it has to be set first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ThrowSdlError("There is no display to open a window on");
    }
}

SdlVideo::~SdlVideo()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL counts the starts of each part. The full shutdown waits until no part is left running,
    // so that other users of SDL keep theirs.
    if (SDL_WasInit(0) == 0) {
        SDL_Quit();
    }
}

} // namespace Platform

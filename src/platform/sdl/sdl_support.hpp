#pragma once

#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface; // NOLINT(readability-identifier-naming)
struct SDL_Texture;
struct SDL_Window;

namespace Platform {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

/// Throws `failure` with SDL's own reason after it.
[[noreturn]] void ThrowSdlError(std::string_view failure);

/// Owns what SDL has just created, or throws when it created nothing.
template <class T>
SdlPtr<T> Own(T* created, std::string_view failure)
{
    if (!created) {
        ThrowSdlError(failure);
    }
    return SdlPtr<T>(created);
}

/// Keeps SDL's video and events running.
class SdlVideo final {
public:
    /// `drivers` lists those that will do, separated by commas; empty leaves the choice to SDL.
    explicit SdlVideo(const char* drivers);
    ~SdlVideo();

    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

} // namespace Platform

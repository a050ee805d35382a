#include "platform/sdl/sdl_device.hpp"

#include "engine/core/log.hpp"
#include "engine/core/version.hpp"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <fstream>

namespace Platform {

namespace Log = Engine::Log;

namespace {

/// The system's box grows as wide as its longest line, even past the edges of the screen.
std::string Wrapped(std::string text)
{
    constexpr std::size_t LineLength = 64;
    for (std::size_t line = 0; text.size() - line > LineLength;) {
        std::size_t end = text.find('\n', line);
        if (end > line + LineLength) {
            const std::size_t space = text.rfind(' ', line + LineLength);
            end = space != std::string::npos && space >= line ? space : text.find_first_of(" \n", line);
        }
        if (end == std::string::npos) {
            break;
        }
        text[end] = '\n';
        line = end + 1;
    }
    return text;
}

} // namespace

void SdlDevice::OpenAddress(const std::string& address)
{
    // The system's opener gets the address as one argument, but would as gladly run a file or take an option.
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        Log::Warning("'{}' is not a web address, and is not opened", address);
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("'{}' could not be opened: {}", address, SDL_GetError());
    }
}

void SdlDevice::ShowMessage(const std::string& title, const std::string& text)
{
    // With no display this fails, and the line that the caller has logged is all there is to say.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(text).c_str(), nullptr);
}

void SdlDevice::QuitWithFailure()
{
    _failed = true;
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

std::string SdlDevice::ApplicationVersion() const
{
    return std::string(Engine::ApplicationVersion());
}

std::string SdlDevice::DeviceModel() const
{
    // What the maker calls the computer, where the system tells; a virtual machine names its kind.
    std::string model;
    if (std::ifstream file("/sys/devices/virtual/dmi/id/product_name"); file) {
        std::getline(file, model);
    }
    return model.empty() ? "Desktop" : model;
}

std::string SdlDevice::OperatingSystem() const
{
    utsname system{};
    if (uname(&system) != 0) {
        return SDL_GetPlatform();
    }
    return fmt::format("{} {}", system.sysname, system.release);
}

} // namespace Platform

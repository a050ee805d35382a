#pragma once

#include "engine/core/time/duration.hpp"

#include <string>

namespace Engine {

/// What the game asks of the machine it runs on, besides pictures and sound. Nothing here throws.
class IDevice {
public:
    virtual ~IDevice() = default;

    /// Hands a web address to the system's browser. One that is refused or cannot be opened is logged.
    virtual void OpenAddress(const std::string& address) = 0;

    /// Does nothing where there is no motor.
    virtual void Vibrate(TimeSpan length) = 0;

    /// A message box of the system's, for when the game cannot show one itself. Returns once it has been dismissed.
    virtual void ShowMessage(const std::string& title, const std::string& text) = 0;

    /// Has the program quit in order after this frame, and end with a status that tells of failure.
    virtual void QuitWithFailure() = 0;

    /// For support: which build of the game this is, and what it runs on, each in a few words.
    virtual std::string ApplicationVersion() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string OperatingSystem() const = 0;
};

} // namespace Engine

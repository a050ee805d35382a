/*
 * Stands in for a device by keeping what it is asked to do in public fields, where a test can read
 * it back, and by answering queries with fixed texts.
 */
#pragma once

#include "engine/ports/device.hpp"

#include <vector>

namespace Testing {

/// Only notes what it is asked to do.
class RecordingDevice final : public Engine::IDevice {
public:
    void OpenAddress(const std::string& address) override { addresses.push_back(address); }
    void Vibrate(Engine::TimeSpan length) override { vibrations.push_back(length); }
    void ShowMessage(const std::string&, const std::string& text) override { messages.push_back(text); }
    // Returns to the caller, so code after the request to quit still runs.
    void QuitWithFailure() override { failed = true; }
    std::string ApplicationVersion() const override { return "1.2.0"; }
    std::string DeviceModel() const override { return "Test Bench"; }
    std::string OperatingSystem() const override { return "Test OS 1"; }

    std::vector<std::string> addresses;
    std::vector<Engine::TimeSpan> vibrations;
    std::vector<std::string> messages;
    bool failed = false;
};

} // namespace Testing

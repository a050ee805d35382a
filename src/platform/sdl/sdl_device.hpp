#pragma once

#include "engine/ports/device.hpp"

namespace Platform {

/// A desktop computer. It has no motor, and opens nothing but web addresses.
class SdlDevice final : public Engine::IDevice {
public:
    void OpenAddress(const std::string& address) override;
    void Vibrate(Engine::TimeSpan) override {}
    void ShowMessage(const std::string& title, const std::string& text) override;
    void QuitWithFailure() override;
    std::string ApplicationVersion() const override;
    std::string DeviceModel() const override;
    std::string OperatingSystem() const override;

    bool HasFailed() const { return _failed; }

private:
    bool _failed = false;
};

} // namespace Platform

#pragma once

#include "engine/ports/device.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/label.hpp"
#include "framework/prelude.hpp"

#include <string>

/// Shows which build of the game runs on what, in one line without blanks, for a player to read out to support.
class VersionView final : public Engine::Component {
public:
    void Construct(Engine::Ref<Engine::IDevice> device) { _device = std::move(device); }

    /// "1.2.0", "Phone X1" and "Android OS 14" give "1.2.0-PhoneX1-AndroidOS14".
    static std::string Describe(const Engine::IDevice& device);

private:
    void Start() override;

    Engine::Ref<Engine::Label> _versionText;
    Engine::Ref<Engine::IDevice> _device;

    ENGINE_FIELDS(VersionView, (), _versionText)
};

#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar::Util::Velt {

/// Sets the display's pace once, when its scene starts. The settings outlive the scene.
class ScreenFpsSettingsOverrider final : public Engine::Component {
private:
    void Start() override;

    bool _overrideVSyncCount = false;
    int _vSyncCount = 0;
    bool _overrideTargetFrameRate = false;
    int _targetFrameRate = 60;

    ENGINE_FIELDS(ScreenFpsSettingsOverrider, (), _overrideVSyncCount, _vSyncCount, _overrideTargetFrameRate,
                  _targetFrameRate)
};

} // namespace Quorbel::Rerudar::Util::Velt

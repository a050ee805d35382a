/*
 * Writes the display settings when the component starts, each behind its own flag, so a setting
 * whose flag is off keeps the value the display already had.
 */
#include "framework/util/components/screen_fps_settings_overrider.hpp"

#include "engine/graphics/graphics.hpp"
#include "engine/scene/component_type.hpp"

namespace Quorbel::Rerudar::Util::Velt {

ENGINE_REGISTER_COMPONENT(ScreenFpsSettingsOverrider);

void ScreenFpsSettingsOverrider::Start()
{
    Engine::IDisplay& display = Engine::Runtime::Get<Engine::Graphics>().Display();
    if (_overrideVSyncCount) {
        display.SetVSyncCount(_vSyncCount);
    }
    if (_overrideTargetFrameRate) {
        display.SetTargetFrameRate(_targetFrameRate);
    }
}

} // namespace Quorbel::Rerudar::Util::Velt

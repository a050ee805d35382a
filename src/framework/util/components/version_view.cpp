/*
 * Builds the version line from the device's data and puts it on the label at start.
 */
#include "framework/util/components/version_view.hpp"

#include "engine/scene/component_type.hpp"

#include <algorithm>

ENGINE_REGISTER_COMPONENT(VersionView);

std::string VersionView::Describe(const Engine::IDevice& device)
{
    std::string text =
        fmt::format("{}-{}-{}", device.ApplicationVersion(), device.DeviceModel(), device.OperatingSystem());
    // Runs after formatting, so blanks inside the parts go too.
    std::erase(text, ' ');
    return text;
}

void VersionView::Start()
{
    _versionText->SetText(Describe(*_device));
}

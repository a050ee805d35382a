#pragma once

#include "engine/ports/device.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {

/// Store addresses are settings and may be empty, which opens nothing.
inline void OpenStorePage(Engine::IDevice& device, const std::string& address)
{
    if (address.empty()) {
        Log::Warning("No store address is set, so there is no page to open");
    } else {
        device.OpenAddress(address);
    }
}

} // namespace Quorbel::Rerudar

/*
 * Reports what the build fixed, the version and the preset, and what the run decides, the
 * developer tools.
 */
#include "engine/core/version.hpp"

#include "engine/core/runtime.hpp"

namespace Engine {

std::string_view ApplicationVersion()
{
    return APPLICATION_VERSION;
}

bool IsDevelopmentBuild()
{
#ifdef RERUDAR_DEVELOPMENT_BUILD
    return true;
#else
    return false;
#endif
}

bool ShowsDeveloperTools()
{
    // Without the module, the tools count as hidden.
    const DeveloperTools* tools = Runtime::Find<DeveloperTools>();
    return tools && tools->shown;
}

} // namespace Engine

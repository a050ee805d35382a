#include "engine/core/version.hpp"

namespace Engine {

std::string_view ApplicationVersion()
{
    return APPLICATION_VERSION;
}

} // namespace Engine

#pragma once

#include <string_view>

namespace Engine {

/// The version that the build gave the application, such as "1.2.0".
std::string_view ApplicationVersion();

} // namespace Engine

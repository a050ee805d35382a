#pragma once

#include <string_view>

namespace Engine {

/// The version that the build gave the application, such as "1.2.0".
std::string_view ApplicationVersion();

/// True in a build of the development preset, which carries the testers' tools; false in what players get.
bool IsDevelopmentBuild();

/// Whether this run shows the testers' tools: only a development build does, and its settings may keep them away.
bool ShowsDeveloperTools();

/// The module behind `ShowsDeveloperTools`.
struct DeveloperTools {
    bool shown = false;
};

} // namespace Engine

#pragma once

#include <memory>

namespace Engine {

class IClock;
class IGameServices;
class IPreferences;
class ISound;

/// Everything outside the process that an application talks to. Whoever starts one chooses the back ends.
struct Ports {
    std::shared_ptr<IClock> clock;
    std::shared_ptr<IPreferences> preferences;
    std::shared_ptr<IGameServices> gameServices;
    /// Null runs the game silent.
    std::shared_ptr<ISound> sound;
};

} // namespace Engine

#pragma once

#include <memory>

namespace Engine {

class IAdvertMediation;
class IAnalytics;
class IClock;
class IDevice;
class IDisplay;
class IGameServices;
class IGlyphRasteriser;
class IHttp;
class IInput;
class IPreferences;
class ISound;

/// Everything outside the process that an application talks to. Whoever starts one chooses the back ends.
struct Ports {
    std::shared_ptr<IClock> clock;
    std::shared_ptr<IPreferences> preferences;
    std::shared_ptr<IGameServices> gameServices;
    std::shared_ptr<IDevice> device;
    std::shared_ptr<IAnalytics> analytics;
    /// Null runs the game without adverts.
    std::shared_ptr<IAdvertMediation> adverts;
    /// Null runs the game without a network.
    std::shared_ptr<IHttp> http;
    /// Null runs the game silent.
    std::shared_ptr<ISound> sound;
    /// A run that leaves one of these three out has no `Graphics`, `Typesetter` or `InputEvents` module.
    std::shared_ptr<IDisplay> display;
    std::shared_ptr<IGlyphRasteriser> glyphs;
    std::shared_ptr<IInput> input;
};

} // namespace Engine

#pragma once

#include "engine/assets/remote_sources.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/time/frame_loop.hpp"
#include "engine/ports/ports.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

enum class WindowEvent;

struct ApplicationSettings {
    /// Where the content lies; the first folder that has a file wins.
    std::vector<std::string> contentFolders;
    std::uint64_t seed = 1;
    /// The language code to start in, if the game has that language.
    std::string systemLanguage;
    /// Remote content to use in place of parts of the game's own; none by default.
    RemoteSources remote;
    /// Whether a development build shows the testers' tools. A release build has none either way.
    bool developerTools = true;
};

/// One run of the engine over a set of ports. It owns everything the run creates, waiting coroutines included, so after
/// it has gone nothing is left and another can start. It has no loop of its own: a window or a script drives it.
class Application final {
public:
    Application(Ports ports, const ApplicationSettings& settings);
    Application(const Application&) = delete;

    /// Quits, unless the application has ended already.
    ~Application();

    void RunFrame(TimeSpan elapsed, Drawing drawing);

    /// Takes in input and commits what that wrote, with no time passing: all that a paused game needs.
    void HandleEvents();

    /// The game goes to the background or comes back: sound holds or goes on, and everything hears of it, and what
    /// they wrote is committed. Minimising and restoring the window do this.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }

    /// The game gains or loses the player's attention. It loses the focus before it is paused, and gains it after.
    void SetFocused(bool focused);

    /// Whether the input has asked to quit. It is for the driver to do so.
    bool IsQuitRequested() const { return _quitRequested; }

    /// Ends in order: everything hears of it, every scene is destroyed, and what they wrote is committed.
    void Quit();

    /// Ends as a killed process does: no component is called and nothing more is committed.
    void Kill();

private:
    void OnWindowEvent(WindowEvent event);

    /// The ports outlive every module, and so whatever a module got from them.
    Ports _ports;
    Runtime _runtime;
    Subscription _windowEvents;
    Subscription _httpPoll;
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
    bool _ended = false;
};

} // namespace Engine

#pragma once

#include "engine/application.hpp"
#include "engine/core/function_ref.hpp"
#include "engine/core/math/random.hpp"
#include "engine/input/queued_input.hpp"
#include "engine/ports/display.hpp"
#include "engine/reactive/subject.hpp"
#include "platform/adverts/house_adverts.hpp"
#include "platform/storage/local_game_services.hpp"
#include "platform/storage/sqlite_preferences.hpp"
#include "support/manual_clock.hpp"
#include "support/recording_analytics.hpp"
#include "support/recording_device.hpp"
#include "support/temporary_folder.hpp"

#include <deque>
#include <map>
#include <optional>
#include <set>

namespace Playtest {

struct DisplaySize {
    int width = 540;
    int height = 960;
};

struct DriverOptions {
    /// Empty stands for a fresh temporary folder.
    std::string dataFolder;
    std::uint64_t seed = 1;
    DisplaySize size;
    /// Looked in before the game's own content.
    std::vector<std::string> extraContent;
    /// Whether a development build shows its testers' tools. Off, a script plays the game as players get it.
    bool developerTools = false;

    /// Takes the place of the offscreen display.
    std::shared_ptr<Engine::IDisplay> display;
    /// With none the game is silent.
    std::shared_ptr<Engine::ISound> sound;
    Engine::Drawing drawing = Engine::Drawing::Skip;
    /// Is handed each frame to run, and so can time it.
    std::function<void(Engine::FunctionRef<void()>)> aroundFrame = [](auto frame) { frame(); };
    /// The same for each commit of the preferences, which happens inside a frame.
    std::function<void(Engine::FunctionRef<void()>)> aroundCommit = [](auto commit) { commit(); };
};

/// A device that is worked by code: the real game over its real stores and renderer, with no desktop and a clock that
/// moves only when told to. The game can be started and ended on it any number of times. Frames are not drawn unless
/// that is asked for. A call during which the game left an exception unhandled, or saved under a key that the
/// next start would not read, throws.
class Driver final {
public:
    static constexpr std::string_view FirstScene = "scenes/bootstrap";
    static constexpr int FramesPerSecond = 60;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    /// Starts the game with this scene and runs its first frame.
    void Launch(std::string_view scene = FirstScene);
    void Quit();
    void Kill();

    /// To the background and back, with the focus events.
    void SetPaused(bool paused);

    bool IsRunning() const { return _application.has_value(); }
    void RequireRunning() const;
    void RequireInForeground() const;
    void RequireClosed() const;

    /// Lets the time of one frame pass. A paused game sleeps through it.
    void RunFrame() { RunFrame(_options.drawing); }
    void RunFrame(Engine::Drawing drawing);
    void RunFor(Engine::Seconds span);

    /// After each frame that the game has run and committed. What a listener throws is a fault like the game's own.
    Engine::Observable<> OnFrameEnded() const { return _frameEnded; }

    /// Draws the game as it stands, with no time passing.
    void Draw();

    /// Only while the game is closed.
    void SetDisplaySize(DisplaySize size);
    /// Takes effect at the next launch.
    void SetDeveloperTools(bool shown) { _options.developerTools = shown; }

    Testing::ManualClock& Clock() { return *_clock; }
    Engine::QueuedInput& Input() { return *_input; }
    Engine::IDisplay& Display() { return *_display; }
    const std::shared_ptr<Platform::SqlitePreferences>& Preferences() { return _preferences; }
    Platform::LocalGameServices& GameServices() { return *_gameServices; }
    Testing::RecordingDevice& Device() { return *_device; }
    Testing::RecordingAnalytics& Analytics() { return *_analytics; }
    Platform::HouseAdverts& Adverts() { return *_adverts; }

    /// What the game has asked of the advert mediation since its launch, oldest first. A reader may take them out.
    std::deque<std::string>& MediationRequests() { return _mediationRequests; }

    /// The different errors that the game has logged. A reader may take them out.
    std::set<std::string>& LoggedErrors() { return _loggedErrors; }

    /// What a script has kept to compare with later, by the question that it answered.
    std::map<std::string, std::string>& KeptAnswers() { return _keptAnswers; }

    /// The player's own luck: it follows from the seed, and leaves the game's random numbers alone.
    Engine::RandomGenerator& Dice() { return _dice; }

private:
    void Close();
    void NoteFault(std::string fault);
    void ThrowIfFaulted();

    DriverOptions _options;
    Testing::TemporaryFolder _temporaryData;
    std::shared_ptr<Testing::ManualClock> _clock = std::make_shared<Testing::ManualClock>();
    std::shared_ptr<Engine::QueuedInput> _input;
    std::shared_ptr<Engine::IDisplay> _display;
    std::shared_ptr<Platform::SqlitePreferences> _preferences;
    std::shared_ptr<Platform::LocalGameServices> _gameServices;
    std::shared_ptr<Testing::RecordingDevice> _device = std::make_shared<Testing::RecordingDevice>();
    std::shared_ptr<Testing::RecordingAnalytics> _analytics = std::make_shared<Testing::RecordingAnalytics>();
    std::shared_ptr<Platform::HouseAdverts> _adverts = std::make_shared<Platform::HouseAdverts>();
    std::deque<std::string> _mediationRequests;
    Engine::Subscription _mediationListener;
    std::set<std::string> _loggedErrors;
    Engine::Subscription _logListener;
    std::map<std::string, std::string> _keptAnswers;
    Engine::RandomGenerator _dice{~_options.seed};
    Engine::Subject<> _frameEnded;

    std::optional<std::string> _fault;
    Engine::Subscription _faultListener;
    Engine::Subscription _unlistedSaveListener;
    Engine::Subscription _heapHandBack;
    std::optional<Engine::Application> _application;
    std::uint64_t _launches = 0;
    std::int64_t _frames = 0;
    Engine::TimeSpan _sinceLastFrame{0};
};

} // namespace Playtest

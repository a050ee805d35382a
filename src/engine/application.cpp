/*
 * Builds one run of the engine from its ports, passes frames, input, pause and focus on to the
 * installed modules, and ends the run. Work that may call game code runs under a flag that marks a
 * frame; nested work sees the flag and leaves the commit of preferences to the outermost caller.
 * `Quit` and `Kill` are refused while that flag is set, and share a second flag by which the run
 * ends once and later calls do nothing.
 */
#include "engine/application.hpp"

#include "engine/assets/content.hpp"
#include "engine/async/scheduler.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/core/application_events.hpp"
#include "engine/core/math/random.hpp"
#include "engine/core/time/time.hpp"
#include "engine/core/version.hpp"
#include "engine/graphics/graphics.hpp"
#include "engine/graphics/text/typesetter.hpp"
#include "engine/input/input_events.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ports/advert_mediation.hpp"
#include "engine/ports/analytics.hpp"
#include "engine/ports/clock.hpp"
#include "engine/ports/device.hpp"
#include "engine/ports/game_services.hpp"
#include "engine/ports/http.hpp"
#include "engine/preferences/preference_commits.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scope.hpp"
#include "engine/ui/drawing/canvas_stack.hpp"
#include "engine/ui/input/pointer_dispatcher.hpp"
#include "engine/ui/layout/layout.hpp"
#include "engine/ui/viewport.hpp"

#include <stdexcept>

namespace Engine {
namespace {

// Holds the events by shared pointer, so that the container can hand services the same object that
// the application emits on.
struct ApplicationEventsModule {
    std::shared_ptr<ApplicationEvents> events = std::make_shared<ApplicationEvents>();
};

ApplicationEvents& Events()
{
    return *Runtime::Get<ApplicationEventsModule>().events;
}

/// Whether the game's own code may be on the stack.
struct Activity {
    bool inFrame = false;
};

/// Runs a frame, or what stands for one. A change of focus in the middle of another belongs to that one.
void AsFrame(FunctionRef<void()> work)
{
    bool& inFrame = Runtime::Get<Activity>().inFrame;
    // Restores the earlier value, not plain false, when the scope is left, even by an exception.
    // Work nested in a frame therefore finds true, puts back true, and the outer frame still
    // counts as running.
    const Subscription restore([&inFrame, before = std::exchange(inFrame, true)] { inFrame = before; });
    work();
}

/// Inside a frame the commit is left to that frame's end, so that its writes stay one transaction.
void RunAndCommit(FunctionRef<void()> work)
{
    AsFrame(work);
    // `AsFrame` has put the flag back by now, so true means that an outer frame is running. A
    // pause from outside commits here; one raised by a window event during `HandleEvents` is
    // committed once, by that call.
    if (!Runtime::Get<Activity>().inFrame) {
        Runtime::Get<FrameLoop>().Run(Phase::Commit);
    }
}

void RequireBetweenFrames()
{
    if (Runtime::Get<Activity>().inFrame) {
        throw std::logic_error("The application cannot end inside a frame");
    }
}

/// Offers the ports that services may ask for by injection.
ContainerBuilder RegisterPorts(const Ports& ports)
{
    ContainerBuilder builder;
    builder.RegisterInstance(ports.clock);
    builder.RegisterInstance(ports.preferences);
    builder.RegisterInstance(ports.gameServices);
    builder.RegisterInstance(ports.device);
    builder.RegisterInstance(ports.analytics);
    // Adverts and HTTP are optional ports; without them nothing is registered under their types.
    if (ports.adverts) {
        builder.RegisterInstance(ports.adverts);
    }
    if (ports.http) {
        builder.RegisterInstance(ports.http);
    }
    builder.RegisterInstance(Runtime::Get<ApplicationEventsModule>().events);
    return builder;
}

// Tasks go first, so that none resumes among ruins, and again last, for those that the ending itself started.
void TearDown(SceneManager::Callbacks callbacks)
{
    Runtime::Get<Scheduler>().DropAll();
    Runtime::Get<SceneManager>().UnloadAll(callbacks);
    Runtime::Get<Scheduler>().DropAll();
}

} // namespace

Application::Application(Ports ports, const ApplicationSettings& settings) : _ports(std::move(ports))
{
    Runtime::Install<Activity>();
    Runtime::Install<FrameLoop>();
    Runtime::Install<PreferenceCommits>(_ports.preferences);
    Runtime::Install<Scheduler>();
    Runtime::Install<Time::WallClock>(_ports.clock);
    Runtime::Install<RandomGenerator>(settings.seed);
    Runtime::Install<Content>(settings.contentFolders);
    Runtime::Install<RemoteSources>(settings.remote);
    // Both conditions must hold, so the setting alone cannot show the tools in a release build.
    Runtime::Install<DeveloperTools>(DeveloperTools{.shown = IsDevelopmentBuild() && settings.developerTools});
    Runtime::Install<AudioOutput>(_ports.sound);
    Runtime::Install<Localization>(_ports.preferences, settings.systemLanguage);
    if (_ports.glyphs) {
        Runtime::Install<Typesetter>(_ports.glyphs);
    }
    if (_ports.display) {
        Runtime::Install<Graphics>(_ports.display);
    }
    if (_ports.input) {
        const auto& events = Runtime::Install<InputEvents>(_ports.input);
        // The handler captures `this`, which the deleted copy constructor keeps at one address.
        // The subscription is a member declared after `_runtime`, so it is released before the
        // modules are.
        _windowEvents = events.Window().Subscribe([this](WindowEvent event) { OnWindowEvent(event); });
    }
    if (_ports.http) {
        // Transfers move on, and call back, before anything of the frame runs that may wait for them.
        _httpPoll = Runtime::Get<FrameLoop>().On(Phase::Input, [http = _ports.http] { http->Poll(); });
    }
    Runtime::Install<RootContainer>(RegisterPorts(_ports));
    Runtime::Install<SceneManager>();
    Runtime::Install<Viewport>();
    Runtime::Install<Layout>();
    Runtime::Install<CanvasStack>();
    Runtime::Install<PointerDispatcher>();
}

Application::~Application()
{
    // Does nothing after an earlier `Quit` or `Kill`. Otherwise it needs the same moment between
    // frames, as an exception that leaves a destructor ends the program.
    Quit();
}

void Application::RunFrame(TimeSpan elapsed, Drawing drawing)
{
    if (!_ended) {
        AsFrame([&] { Runtime::Get<FrameLoop>().RunFrame(elapsed, drawing); });
    }
}

void Application::HandleEvents()
{
    if (!_ended) {
        RunAndCommit([] { Runtime::Get<FrameLoop>().Run(Phase::Input); });
    }
}

void Application::SetPaused(bool paused)
{
    // A repeated state is ignored, so listeners hear of changes alone. The new value is stored
    // before anyone is told, and `IsPaused` already agrees with the news. After the end the flag
    // is left untouched.
    if (_ended || std::exchange(_paused, paused) == paused) {
        return;
    }
    Runtime::Get<AudioOutput>().SetPaused(paused);
    RunAndCommit([paused] {
        Runtime::Get<SceneManager>().NotifyPause(paused);
        Events().pauseChanged.Emit(paused);
    });
}

void Application::SetFocused(bool focused)
{
    // The run starts focused, so a first call with true tells nobody.
    if (_ended || std::exchange(_focused, focused) == focused) {
        return;
    }
    RunAndCommit([focused] {
        Runtime::Get<SceneManager>().NotifyFocus(focused);
        Events().focusChanged.Emit(focused);
    });
}

void Application::OnWindowEvent(WindowEvent event)
{
    switch (event) {
    case WindowEvent::FocusGained:
    case WindowEvent::FocusLost:
        SetFocused(event == WindowEvent::FocusGained);
        break;
    case WindowEvent::Minimised:
    case WindowEvent::Restored:
        SetPaused(event == WindowEvent::Minimised);
        break;
    case WindowEvent::QuitRequested:
        // Just noted, because an event may come in the middle of a frame, where `Quit` would
        // throw.
        _quitRequested = true;
        break;
    case WindowEvent::Resized:
        break;
    }
}

void Application::Quit()
{
    RequireBetweenFrames();
    // Checked after the frame test, so a refused call leaves the run alive and can be repeated.
    // Setting the flag before the callbacks makes a frame, pause or second quit that they ask for
    // do nothing.
    if (std::exchange(_ended, true)) {
        return;
    }
    Runtime::Get<SceneManager>().NotifyQuit();
    Events().quitting.Emit(true);
    TearDown(SceneManager::Callbacks::Run);
    // Comes last, to take in what the callbacks wrote while the scenes were destroyed.
    Runtime::Get<FrameLoop>().Run(Phase::Commit);
}

void Application::Kill()
{
    RequireBetweenFrames();
    // Sets the same flag as `Quit`, so the destructor that follows neither calls back nor commits.
    if (!std::exchange(_ended, true)) {
        TearDown(SceneManager::Callbacks::Skip);
    }
}

} // namespace Engine

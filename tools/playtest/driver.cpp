/*
 * Runs the game on a clock, stores and services that outlast each launch, while the input queue
 * and the application are made anew. Launch builds the application over these ports, RunFrame
 * moves the clock and passes on the time gathered, and Quit or Kill ends in Close. The optional
 * application holds a value just while the game runs, and the Require methods test that. Faults
 * noted by listeners during a call are stored and thrown once control is back in the driver.
 */
#include "playtest/driver.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scene_manager.hpp"
#include "platform/environment.hpp"
#include "platform/heap_reserve.hpp"
#include "platform/sdl/offscreen_display.hpp"
#include "platform/sdl/sdl_glyph_rasteriser.hpp"
#include "services/save/save_service_preferences_json.hpp"

#include <cmath>

namespace Playtest {

using namespace Engine;
using Quorbel::Rerudar::Peristence::SaveServicePreferencesJson;

namespace {

/// The store, with each commit handed to the driver's options.
class CommitsAround final : public IPreferences {
public:
    CommitsAround(std::shared_ptr<IPreferences> store, std::function<void(FunctionRef<void()>)> around)
        : _store(std::move(store)), _around(std::move(around))
    {}

    std::optional<std::string> Read(std::string_view key) const override { return _store->Read(key); }
    void Write(std::string_view key, std::string text) override { _store->Write(key, std::move(text)); }
    void Erase(std::string_view key) override { _store->Erase(key); }
    void Commit() override
    {
        // The commit happens only if the function calls what it is handed, so a replacement for
        // aroundCommit has to do that.
        _around([this] { _store->Commit(); });
    }
    void Discard() override { _store->Discard(); }

private:
    std::shared_ptr<IPreferences> _store;
    std::function<void(FunctionRef<void()>)> _around;
};

/// Counted from the start rather than summed, so that sixty frames are exactly one second.
TimeSpan TimeOfFrame(std::int64_t frame)
{
    using Frames = std::chrono::duration<std::int64_t, std::ratio<1, Driver::FramesPerSecond>>;
    // A frame that ends between two ticks is rounded up. Steps may thus differ by a tick, but the
    // rounding does not pile up over a long run.
    return std::chrono::ceil<TimeSpan>(Frames(frame));
}

} // namespace

Driver::Driver(DriverOptions options)
    : _options(std::move(options)),
      _faultListener(OnUnhandled([this](const std::string& message) { NoteFault("unhandled exception: " + message); }))
{
    const std::string& data = _options.dataFolder.empty() ? _temporaryData.Path() : _options.dataFolder;
    _preferences = std::make_shared<Platform::SqlitePreferences>(data);
    _gameServices = std::make_shared<Platform::LocalGameServices>(data, "Player");
    // A fresh driver refuses sign-in and has no adverts until these switches are changed.
    _gameServices->GetSwitches().refusesSignIn = true;
    _adverts->GetSwitches().hasNoAdverts = true;
    _mediationListener =
        _adverts->Requests().Subscribe([this](const std::string& request) { _mediationRequests.push_back(request); });
    _logListener = Log::AddSink([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) {
            _loggedErrors.emplace(line);
        }
    });
    SetDisplaySize(_options.size);
}

Driver::~Driver()
{
    // Goes to the application directly, because Driver::Kill ends in Close, which can throw, and
    // an exception leaving a destructor would end the program.
    if (_application) {
        _application->Kill();
    }
}

void Driver::Launch(std::string_view scene)
{
    RequireClosed();
    _input = std::make_shared<QueuedInput>();
    // Time that piled up while the previous run was paused must not reach the first frame of this
    // one.
    _sinceLastFrame = {};
    _mediationRequests.clear();
    const Ports ports{
        .clock = _clock,
        .preferences = std::make_shared<CommitsAround>(_preferences, _options.aroundCommit),
        .gameServices = _gameServices,
        .device = _device,
        .analytics = _analytics,
        .adverts = _adverts,
        .sound = _options.sound,
        .display = _display,
        .glyphs = std::make_shared<Platform::SdlGlyphRasteriser>(),
        .input = _input,
    };
    // As on a real device, a restart does not repeat the random numbers of the run before.
    ApplicationSettings settings{.contentFolders = _options.extraContent, .seed = _options.seed ^ (_launches++ << 32)};
    // Added last, behind the extra folders, which are to be looked in first.
    settings.contentFolders.push_back(Platform::ContentFolder());
    settings.developerTools = _options.developerTools;

    _application.emplace(ports, settings);
    _unlistedSaveListener = SaveServicePreferencesJson::OnUnlistedSave().Subscribe(
        [this](const std::string& key) { NoteFault("saved under '" + key + "', which is not on the key list"); });
    _heapHandBack = Platform::HandBackFreedHeap(Runtime::Get<SceneManager>(), *_display);
    Runtime::Get<SceneManager>().Load(SceneReference(std::string(scene)));
    RunFrame();
}

void Driver::Quit()
{
    RequireRunning();
    _application->Quit();
    Close();
}

void Driver::Kill()
{
    RequireRunning();
    _application->Kill();
    Close();
}

void Driver::SetPaused(bool paused)
{
    RequireRunning();
    // The order mirrors itself: focus goes before the window is minimised, and the window is
    // restored before focus returns.
    _input->Push(paused ? WindowEvent::FocusLost : WindowEvent::Restored);
    _input->Push(paused ? WindowEvent::Minimised : WindowEvent::FocusGained);
    // RunFrame passes over a paused application, so a restore left in the queue would not be
    // handled by running frames.
    _application->HandleEvents();
    ThrowIfFaulted();
}

void Driver::RequireRunning() const
{
    if (!IsRunning()) {
        throw std::runtime_error("the game is not running");
    }
}

void Driver::RequireInForeground() const
{
    RequireRunning();
    if (_application->IsPaused()) {
        throw std::runtime_error("the game is paused");
    }
}

void Driver::RequireClosed() const
{
    if (IsRunning()) {
        throw std::runtime_error("the game must be closed first");
    }
}

void Driver::RunFrame(Drawing drawing)
{
    RequireRunning();
    const TimeSpan step = TimeOfFrame(_frames + 1) - TimeOfFrame(_frames);
    ++_frames;
    _clock->now += step;
    _sinceLastFrame += step;
    // The clock moves on even when the game is paused. After 120 paused frames, the next one that
    // runs is handed the time of 121 frames, a little over two seconds.
    if (!_application->IsPaused()) {
        _options.aroundFrame([&] { _application->RunFrame(std::exchange(_sinceLastFrame, {}), drawing); });
        // Comes before the fault check, so that a fault from a listener is thrown by the same
        // call.
        _frameEnded.Emit();
        ThrowIfFaulted();
    }
}

void Driver::RunFor(Seconds span)
{
    // Rounds to the nearest whole frame: 0.4 s gives 24 frames, while 0.005 s is 0.3 of a frame
    // and gives none.
    for (auto frames = std::llround(span.count() * FramesPerSecond); frames > 0; --frames) {
        RunFrame();
    }
}

void Driver::Draw()
{
    RequireRunning();
    Runtime::Get<FrameLoop>().Run(Phase::Layout);
    Runtime::Get<FrameLoop>().Run(Phase::Draw);
    ThrowIfFaulted();
}

void Driver::SetDisplaySize(DisplaySize size)
{
    RequireClosed();
    // A display from the options is used as it is, and the size then has no effect.
    _display =
        _options.display ? _options.display : std::make_shared<Platform::OffscreenDisplay>(size.width, size.height);
}

void Driver::Close()
{
    // Made with the running game's SceneManager, so it is let go before the application is
    // destroyed.
    _heapHandBack.Dispose();
    _application.reset();
    // The services outlive the application, and a sign-in would otherwise carry over to the next
    // launch.
    _gameServices->SignOut();
    // Left until the end, so that the driver is fully closed and can launch again even when this
    // throws.
    ThrowIfFaulted();
}

void Driver::NoteFault(std::string fault)
{
    // Keeps the first fault of a call and drops those that come after it.
    if (!_fault) {
        _fault = std::move(fault);
    }
}

void Driver::ThrowIfFaulted()
{
    // Emptied before the throw, so that the next call does not report the same fault again.
    if (const auto fault = std::exchange(_fault, std::nullopt)) {
        throw std::runtime_error(*fault);
    }
}

} // namespace Playtest

#pragma once

#include "engine/application.hpp"
#include "engine/input/queued_input.hpp"
#include "engine/preferences/memory_preferences.hpp"
#include "engine/prelude.hpp"
#include "engine/scene/scene_manager.hpp"
#include "support/fake_game_services.hpp"
#include "support/manual_clock.hpp"
#include "support/recording_analytics.hpp"
#include "support/recording_device.hpp"
#include "support/recording_display.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace Testing {

using namespace Engine::Prelude;

/// The message of what a call throws; empty when it throws nothing.
std::string ErrorOf(Engine::FunctionRef<void()> call);

/// A running application with a virtual clock at 60 frames a second and a content folder that the test writes. An
/// unhandled exception fails the test, unless the test takes it.
class EngineTest : public testing::Test {
protected:
    static constexpr TimeSpan FrameTime = std::chrono::ceil<TimeSpan>(Seconds(1.0 / 60));

    EngineTest();
    void SetUp() override;
    void TearDown() override;

    /// Lets a fixture plug in back ends and content of its own before each start.
    virtual void Configure(Engine::Ports&, Engine::ApplicationSettings&) {}

    /// Ends the running application, if any, and starts a new one.
    void Restart();
    void Stop() { _application.reset(); }
    Engine::Application& App() { return _application.value(); }

    void RunFrames(int count = 1);
    void RunFor(Seconds span);

    /// Runs one frame that is drawn; `Display()` then holds its draw calls.
    void DrawFrame();

    /// Runs frames until the task has ended, for at most a minute, and gives its outcome.
    template <class T>
    T Finish(const Task<T>& task)
    {
        RunUntil([&task] { return task.IsCompleted(); });
        return task.Result();
    }

    void RunUntil(Engine::FunctionRef<bool()> condition);

    /// Writes a YAML file of the content. A file is read once a run, the theme and the catalog at its start.
    void WriteContent(const std::string& address, std::string_view yaml) const;
    void WriteContentFile(std::string_view file, std::string_view text) const { _content.Write(file, text); }

    /// Writes a scene of these `objects` and loads it.
    Ref<Engine::Scene> LoadScene(std::string_view objects);

    static Engine::SceneManager& Scenes() { return Engine::Runtime::Get<Engine::SceneManager>(); }

    /// A component of the loaded scenes, by its place in tree order.
    template <class T>
    static Ref<T> Find(std::size_t index = 0)
    {
        const auto all = Scenes().FindAll<T>();
        return index < all.size() ? all[index] : nullptr;
    }

    ManualClock& Clock() { return *_clock; }
    RecordingDisplay& Display() { return *_display; }
    Engine::QueuedInput& Input() { return *_input; }

    /// These outlast a restart.
    Engine::MemoryPreferences& Preferences() { return *_preferences; }
    FakeGameServices& GameServices() { return *_gameServices; }
    RecordingDevice& Device() { return *_device; }
    RecordingAnalytics& Analytics() { return *_analytics; }

    const std::vector<std::string>& Logged() const { return _log; }
    std::vector<std::string> TakeUnhandled() { return std::exchange(_unhandled, {}); }

private:
    TemporaryFolder _content;
    std::shared_ptr<ManualClock> _clock = std::make_shared<ManualClock>();
    std::shared_ptr<Engine::MemoryPreferences> _preferences = std::make_shared<Engine::MemoryPreferences>();
    std::shared_ptr<FakeGameServices> _gameServices = std::make_shared<FakeGameServices>();
    std::shared_ptr<RecordingDevice> _device = std::make_shared<RecordingDevice>();
    std::shared_ptr<RecordingAnalytics> _analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingDisplay> _display = std::make_shared<RecordingDisplay>();
    std::shared_ptr<Engine::QueuedInput> _input = std::make_shared<Engine::QueuedInput>();
    std::vector<std::string> _log;
    std::vector<std::string> _unhandled;
    Subscription _logSink;
    Subscription _unhandledListener;
    std::optional<Engine::Application> _application;
    int _writtenScenes = 0;
};

} // namespace Testing

/*
 * Starts and stops an engine application around a test and moves it on frame by frame. SetUp
 * builds the application through Restart, tests advance it with RunFrames and the methods around
 * it, and TearDown stops it. Apart from the glyphs, the default ports are objects the fixture
 * owns, so their state carries over from one application to the next.
 */
#include "support/engine_test.hpp"

namespace Testing {

std::string ErrorOf(Engine::FunctionRef<void()> call)
{
    try {
        call();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

EngineTest::EngineTest()
    : _logSink(Log::AddSink([this](Log::Level, std::string_view line) { _log.emplace_back(line); })),
      _unhandledListener(Engine::OnUnhandled([this](const std::string& message) { _unhandled.push_back(message); }))
{}

void EngineTest::SetUp()
{
    Restart();
}

void EngineTest::TearDown()
{
    Stop();
    // Checked only after the stop, so that a message reported while the application ends still
    // fails the test.
    EXPECT_THAT(_unhandled, testing::IsEmpty()) << "Exceptions went unhandled";
}

void EngineTest::Restart()
{
    Stop();
    Engine::Ports ports{.clock = _clock,
                        .preferences = _preferences,
                        .gameServices = _gameServices,
                        .device = _device,
                        .analytics = _analytics,
                        .display = _display,
                        .glyphs = std::make_shared<BlockGlyphs>(),
                        .input = _input};
    Engine::ApplicationSettings settings{.contentFolders = {_content.Path()}};
    Configure(ports, settings);
    _application.emplace(std::move(ports), settings);
}

void EngineTest::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        _clock->now += FrameTime;
        App().RunFrame(FrameTime, Engine::Drawing::Skip);
    }
}

void EngineTest::DrawFrame()
{
    _clock->now += FrameTime;
    App().RunFrame(FrameTime, Engine::Drawing::Draw);
}

void EngineTest::RunFor(Seconds span)
{
    // Rounds to the nearest whole frame: half a second gives 30 frames, while 5 ms is 0.3 of a
    // frame and runs none.
    RunFrames(static_cast<int>(std::lround(span / Seconds(1.0 / 60))));
}

void EngineTest::RunUntil(Engine::FunctionRef<bool()> condition)
{
    // The condition is tested before each frame, so one that already holds runs no frame at all.
    for (const TimeSpan deadline = Time::SinceStart(Engine::Timeline::Real) + 1min; !condition(); RunFrames()) {
        if (Time::SinceStart(Engine::Timeline::Real) > deadline) {
            throw std::runtime_error("Still waiting after a minute of frames");
        }
    }
}

void EngineTest::WriteContent(const std::string& address, std::string_view yaml) const
{
    _content.Write(address + ".yaml", yaml);
}

Ref<Engine::Scene> EngineTest::LoadScene(std::string_view objects)
{
    // The counter goes on across restarts, so no scene overwrites the file of an earlier one.
    const std::string address = fmt::format("scenes/test{}", ++_writtenScenes);
    WriteContent(address, fmt::format("objects: {}", objects));
    return Scenes().Load(Engine::SceneReference(address));
}

} // namespace Testing

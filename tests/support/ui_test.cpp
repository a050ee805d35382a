/*
 * Drives the engine's UI the way a finger would. Gestures are built from single pointer events
 * that go through Send, which queues one event and then runs frames, so its effects can be checked
 * as soon as the call returns.
 */
#include "support/ui_test.hpp"

#include "engine/ui/viewport.hpp"

namespace Testing {

void UiTest::SetUp()
{
    EngineTest::SetUp();
    LoadScene("[{name: Events, EventSystem: {}}]");
}

void UiTest::Tap(Vec2 point)
{
    Down(point);
    Up(point);
}

void UiTest::Drag(Vec2 from, Vec2 to, int frames)
{
    Down(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Computed from the start each time, so the last step lands on `to`: 0 to 100 in 4 frames
        // gives 25, 50, 75, 100.
        Move(from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
    }
}

Engine::SceneObject& UiTest::Object(std::string_view name)
{
    for (const auto& scene : Scenes().Scenes()) {
        for (const auto& root : scene->roots) {
            if (const auto found = root->Name() == name ? root : root->FindDescendant(name)) {
                return *found;
            }
        }
    }
    throw std::invalid_argument(fmt::format("No object is called '{}'", name));
}

void UiTest::Send(Engine::PointerPhase phase, Vec2 point, int finger)
{
    Input().Push(Engine::PointerEvent{phase, finger, Engine::Runtime::Get<Engine::Viewport>().ToPixels(point)});
    RunFrames();
}

} // namespace Testing

void Engine::PrintTo(const Rect& rect, std::ostream* out)
{
    *out << fmt::format("{}x{} at ({}, {})", rect.size.x, rect.size.y, rect.position.x, rect.position.y);
}

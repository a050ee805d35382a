/*
 * Pushes raw input into the test's queue and checks what listeners and the application make of it
 * once a frame or HandleEvents has taken it in.
 */
#include "engine/input/input_events.hpp"
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using namespace Engine;
using enum PointerPhase;

using InputEventsTest = EngineTest;

TEST_F(InputEventsTest, EveryFingerThatGoesDownEndsExactlyOnce)
{
    std::vector<std::pair<PointerPhase, int>> seen;
    const Subscription listener = Runtime::Get<InputEvents>().Pointer().Subscribe(
        [&](const PointerEvent& event) { seen.emplace_back(event.phase, event.finger); });

    // The first Move is dropped, as finger 0 is not down. The second Down of finger 1 first
    // cancels the press under way. Losing the focus cancels finger 0, so its late Up finds nothing
    // to end.
    for (const InputEvent& event : std::initializer_list<InputEvent>{
             PointerEvent{Move, 0}, PointerEvent{Down, 0}, PointerEvent{Down, 1}, PointerEvent{Down, 1},
             PointerEvent{Up, 1}, WindowEvent::FocusLost, PointerEvent{Up, 0}}) {
        Input().Push(event);
    }
    RunFrames();
    EXPECT_EQ(seen, (decltype(seen){{Down, 0}, {Down, 1}, {Cancel, 1}, {Down, 1}, {Up, 1}, {Cancel, 0}}));
}

TEST_F(InputEventsTest, AMinimisedGameIsPausedAndStillHearsTheWindow)
{
    Input().Push(WindowEvent::Minimised);
    RunFrames();
    EXPECT_TRUE(App().IsPaused());

    Input().Push(WindowEvent::Restored);
    Input().Push(WindowEvent::QuitRequested);
    App().HandleEvents();
    EXPECT_FALSE(App().IsPaused());
    EXPECT_TRUE(App().IsQuitRequested());
}

} // namespace
} // namespace Testing

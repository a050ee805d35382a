/*
 * Checks who keeps what alive when components, listeners, tasks and whole applications end while
 * something still waits on them. Coroutines hold shared counters by value, so a use count of one
 * proves that their frames were freed, and weak pointers show the same for components. Long
 * strings are read after the destruction on purpose, since they live on the heap and a read of
 * freed memory would not go unnoticed as easily.
 */
#include "engine/core/listener_list.hpp"
#include "engine/reactive/interval.hpp"
#include "engine/scene/component_type.hpp"
#include "support/engine_test.hpp"

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Leaver final : public Component {
public:
    // Runs on after its own component has been destroyed by the unloading it awaits. The members
    // it reads then must still be in memory, while the reference to the neighbour, which went with
    // the same scene, must read as empty.
    Task<std::string> Leave(Ref<Scene> scene)
    {
        _state = "leaving, in a text too long to be stored inside the string";
        co_await Runtime::Get<SceneManager>().UnloadAsync(scene);
        _state += ", and gone";
        co_return IsDestroyed() && !_neighbour ? _state : "still there";
    }

    // The task is taken by value and so lives in the coroutine's frame for as long as the wait
    // lasts.
    Task<> TouchNeighbourAfter(Task<> wait)
    {
        co_await wait;
        _neighbour->SetActive(false);
    }

    Task<> CountFrames(std::shared_ptr<int> frames)
    {
        // Counts after the wait, so the frame in which the loop is started adds nothing. The
        // endless loop has no other way out than the lifetime token cancelling NextFrame.
        for (;; ++*frames) {
            co_await NextFrame(Lifetime());
        }
    }

private:
    Ref<SceneObject> _neighbour;
    std::string _state;

    ENGINE_FIELDS(Leaver, (), _neighbour)
};
ENGINE_REGISTER_COMPONENT(Leaver);

// The counter tells two things apart: its value says whether the wait ended, its use count whether
// this frame still exists.
Task<> HoldUntil(Task<> wait, std::shared_ptr<int> held)
{
    co_await wait;
    ++*held;
}

Task<> FailAfter(Seconds span)
{
    co_await Delay(span);
    throw std::runtime_error("late failure");
}

class Lifetimes : public EngineTest {
protected:
    Ref<Scene> LoadLeaver() { return LoadScene("[{name: A, Leaver: {_neighbour: B}}, {name: B}]"); }
};

TEST_F(Lifetimes, AComponentOutlivesTheUnloadingItAwaitsAndIsFreedAfterwards)
{
    const auto scene = LoadLeaver();
    const auto leaver = Find<Leaver>();
    // Weak, so that the test itself does not keep the component in memory.
    const std::weak_ptr memory = leaver->shared_from_this();

    EXPECT_THAT(Finish(leaver->Leave(scene)), testing::EndsWith("and gone"));
    EXPECT_FALSE(leaver);
    EXPECT_THROW(leaver->IsEnabled(), DeadReference);
    EXPECT_TRUE(memory.expired());
}

TEST_F(Lifetimes, UsingADestroyedNeighbourIsReportedAndTheGameGoesOn)
{
    const auto scene = LoadLeaver();
    Find<Leaver>()->TouchNeighbourAfter(Scenes().UnloadAsync(scene)).Forget();
    RunFrames(3);
    EXPECT_THAT(TakeUnhandled(),
                ElementsAre(HasSubstr("Engine.SceneObject referred to is unset or has been destroyed")));
}

TEST_F(Lifetimes, LoopsAndSubscriptionsEndQuietlyWithTheirComponent)
{
    const int listeners = LiveListenerCount();
    LoadLeaver();
    const auto calls = std::make_shared<int>(0);
    Find<Leaver>()->CountFrames(calls).Forget();
    Interval(1ms).Subscribe([calls] { ++*calls; }).AddTo(*Find<Leaver>());
    RunFrames(2);
    Find<Leaver>()->Object().Destroy();
    RunFrames(5);

    // Three frames count, the two before the destruction and the one in which it happens, with one
    // step each from the loop and the interval: 3 × 2 = 6.
    EXPECT_EQ(*calls, 6) << "both run in the frame of the destruction, and never again";
    EXPECT_EQ(Runtime::Get<Scheduler>().TaskCount(), 0U);
    EXPECT_EQ(LiveListenerCount(), listeners);
}

TEST_F(Lifetimes, AListenerMayUnsubscribeItselfAndDestroyTheSource)
{
    auto subject = std::make_unique<Subject<std::string>>();
    std::vector<std::string> heard;
    Subscription first;
    Subscription second;
    // The callable must outlive its own subscription until it returns, because the captured name
    // is read after everything else is gone. The second listener is disposed before its turn and
    // hears nothing; the third still gets the text although the subject no longer exists.
    first = subject->AsObservable().Subscribe([&, name = std::string(40, 'a')](const std::string&) {
        first.Dispose();
        second.Dispose();
        subject.reset();
        heard.push_back(name.substr(0, 1));
    });
    second = subject->AsObservable().Subscribe([&](const std::string&) { heard.emplace_back("unsubscribed"); });
    const auto third = subject->AsObservable().Subscribe([&](const std::string& text) { heard.push_back(text); });

    subject->Emit("payload");
    EXPECT_THAT(heard, ElementsAre("a", "payload"));
}

TEST_F(Lifetimes, ADroppedTaskRunsOnAndItsFailureIsReported)
{
    const auto done = std::make_shared<int>(0);
    HoldUntil(Delay(100ms), done).Forget();
    FailAfter(100ms).Forget();
    RunFor(200ms);

    EXPECT_EQ(*done, 1);
    EXPECT_EQ(done.use_count(), 1);
    EXPECT_THAT(TakeUnhandled(), ElementsAre("late failure"));
}

TEST_F(Lifetimes, WaitingOnADestroyedSourceIsCancelledOutsideItsDestructor)
{
    auto subject = std::make_unique<Subject<>>();
    const Task<> next = subject->AsObservable().Next();
    subject.reset();
    // Destroying the source does not complete the task on the spot; the cancellation arrives while
    // Finish runs the application.
    EXPECT_FALSE(next.IsCompleted());
    EXPECT_THROW(Finish(next), OperationCanceled);
}

TEST_F(Lifetimes, ShuttingDownFreesWaitingTasksAndAnotherApplicationCanRun)
{
    // Declared outside the loop, so it survives both applications and could still reach tasks that
    // waited on it.
    const TaskCompletionSource<> outlivesTheRun;
    const auto held = std::make_shared<int>(0);
    for (const auto end : {&Application::Quit, &Application::Kill}) {
        LoadLeaver();
        const std::weak_ptr memory = Find<Leaver>()->shared_from_this();
        Find<Leaver>()->TouchNeighbourAfter(Delay(1h)).Forget();
        HoldUntil(WhenAll({Delay(1h), outlivesTheRun.GetTask()}), held).Forget();
        HoldUntil(outlivesTheRun.GetTask(), held).Forget();
        RunFrames(2);

        (App().*end)();
        Restart();
        EXPECT_TRUE(memory.expired());
        EXPECT_EQ(held.use_count(), 1);
        EXPECT_EQ(Time::Frame(), 0U);
    }
    // Completing the source now must not resume a coroutine whose application has ended, so the
    // counter stays at zero.
    outlivesTheRun.TrySetResult();
    EXPECT_EQ(*held, 0);
}

} // namespace
} // namespace Testing

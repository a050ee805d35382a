/*
 * Runs the screen service and its neighbours, the scene caches, the exclusive service and the
 * blocking wrapper, over the fixture's real scenes. Tests of overlap start a call, let it get part
 * of the way with RunFrames or RunFor, start another, and then compare the journal and the loaded
 * screens. The service keeps one screen current, and a screen that loses its place is unloaded
 * unless it was marked as non-unloadable.
 */
#include "engine/async/scheduler.hpp"
#include "framework/screen_fixture.hpp"
#include "framework/ui_scenes/scene_asset_provider.hpp"
#include "framework/ui_scenes/screen_service_variants.hpp"

namespace Testing {
namespace {

using namespace Quorbel::Rerudar::View;
using testing::HasSubstr;
using UiScenes::IUiScreen;

class ScreenServiceTest : public ScreenTest {
protected:
    /// Shows A to the end and forgets how that went.
    Ref<IScreenA> StartWithA()
    {
        const auto screen = Finish(_service.ShowScreen<IScreenA>());
        _journal->Take();
        return screen;
    }

    /// Shows the screen of that name, or with '-' hides the current one.
    Task<> Request(char what)
    {
        if (what == 'A') {
            co_await _service.ShowScreen<IScreenA>();
        } else if (what == 'B') {
            co_await _service.ShowScreen<IScreenB>();
        } else {
            co_await _service.HideCurrentScreen();
        }
    }

    template <class T>
    std::string FailureOf(const Task<T>& task)
    {
        return ErrorOf([&] { Finish(task); });
    }

    // Kept beside the service so that a test can mark a screen as non-unloadable. It must be
    // declared first, because _service is initialised from it.
    std::shared_ptr<UiScenes::UiScreensSingleResourceManager<IUiScreen>> _manager =
        std::make_shared<UiScenes::UiScreensSingleResourceManager<IUiScreen>>(_provider);
    UiScenes::UiScreenService<IUiScreen> _service{std::shared_ptr<Zarnoc::ISingleResourceManager<IUiScreen>>(_manager)};
};

TEST_F(ScreenServiceTest, SwapsScenesInOrderAndLeavesNothingAlive)
{
    const std::size_t objectsBefore = Scenes().ObjectCount();
    const std::weak_ptr memoryOfA = StartWithA().As<ProbeScreen>()->weak_from_this();

    const auto swap = _service.ShowScreen<IScreenB>([this](IScreenB&) { _journal->lines.emplace_back("B setup"); });
    RunFor(100ms);
    EXPECT_EQ(_journal->Take(), (Lines{"B init", "B setup", "A hide", "B show"}));
    // At 100 ms of a 300 ms fade both scenes are loaded and neither has a star: A lost its own on
    // starting to hide, and B has yet to finish fading in.
    EXPECT_EQ(Screens(), "AB");

    const Ref<IScreenB> second = Finish(swap);
    EXPECT_EQ(Screens(), "B*");
    EXPECT_TRUE(memoryOfA.expired());
    const std::weak_ptr ledgerOfB = second.As<ProbeScreen>()->ledger;
    ASSERT_FALSE(ledgerOfB.expired());

    Finish(_service.HideCurrentScreen());
    EXPECT_TRUE(ledgerOfB.expired()) << "the services of a scene's own scope end with it";
    // The variable still holds its reference, but a Ref tests false once its object is destroyed.
    EXPECT_FALSE(second);
    EXPECT_TRUE(_service.HideCurrentScreen().IsCompleted());
    EXPECT_EQ(Scenes().ObjectCount(), objectsBefore);
    EXPECT_EQ(Engine::Runtime::Get<Engine::Scheduler>().TaskCount(), 0U);
}

TEST_F(ScreenServiceTest, TheCurrentScreenIsOnlySetUp)
{
    const auto screen = StartWithA();
    Ref<IScreenA> setUp;
    // The result is read without running a frame, so setting up the current screen has to complete
    // at once, with no new init or show.
    EXPECT_EQ(_service.ShowScreen<IScreenA>([&](IScreenA& given) { setUp = given; }).Result(), screen);
    EXPECT_EQ(setUp, screen);
    EXPECT_EQ(_journal->Take(), Lines{});
}

// Every run of three requests, at gaps that meet each stage of the one before: loading, fading, unloading and done.
TEST_F(ScreenServiceTest, OfOverlappingRequestsTheLastDecides)
{
    constexpr std::string_view Requests = "AB-";
    for (const int gap : {0, 1, 5, 18, 19, 20}) {
        for (std::size_t run = 0; run < 27; ++run) {
            // The run number is read as three digits in base 3: run 5 is 0, 1, 2, which gives
            // "AB-". The 27 runs cover each combination once.
            const std::string script{Requests[run / 9], Requests[run / 3 % 3], Requests[run % 3]};
            SCOPED_TRACE(fmt::format("{} with gaps of {} frames", script, gap));
            StartWithA();
            std::vector<Task<>> tasks;
            for (const char what : script) {
                tasks.push_back(Request(what));
                RunFrames(gap);
            }
            Finish(WhenAll(tasks));

            const std::string last(1, script.back());
            ASSERT_EQ(Screens(), last == "-" ? "" : last + "*");
            const Lines lines = _journal->Take();
            for (const std::string name : {"A", "B"}) {
                // Equal counts mean that hides were followed by unloads, however the requests
                // overlapped.
                ASSERT_EQ(std::ranges::count(lines, name + " hide"), std::ranges::count(lines, name + " destroyed"));
            }
        }
    }
}

TEST_F(ScreenServiceTest, AScreenOnItsWayOutComesBackFresh)
{
    const auto old = StartWithA();
    _service.HideCurrentScreen().Forget();
    const auto joined = _service.HideCurrentScreen();
    // Asked for while the old A is still fading out, this must not bring it back: the new A starts
    // to load only after the old one is destroyed. The second hide joins the first, so the journal
    // has a single "A hide".
    const auto again = _service.ShowScreen<IScreenA>();

    Finish(joined);
    EXPECT_FALSE(old);
    Finish(again);
    EXPECT_EQ(_journal->Take(), (Lines{"A hide", "A destroyed", "A init", "A show"}));
}

TEST_F(ScreenServiceTest, AScreenThatCannotBeHadLeavesTheOldOneCurrent)
{
    class IUnregistered : public virtual IUiScreen {};
    // Two copies of the objects give B's scene two matching screens, and C's scene gets none, so
    // both scenes load but yield no single instance.
    WriteContent("scenes/B", "objects: " + ScreenObjects("B") + ScreenObjects("B"));
    WriteContent("scenes/C", "objects: [{name: Empty}]");
    StartWithA();
    const std::size_t scenesBefore = Scenes().Scenes().size();

    EXPECT_THAT(FailureOf(_service.ShowScreen<IUnregistered>()), HasSubstr("IUnregistered is not registered"));
    EXPECT_EQ(FailureOf(_service.ShowScreen<IScreenB>()), "Found multiple instances of type Testing.IScreenB");
    EXPECT_EQ(FailureOf(_service.ShowScreen<IScreenC>()), "Can't find instance of type Testing.IScreenC");
    EXPECT_EQ(ErrorOf([&] { _provider->RegisterScene<IScreenA>({}); }), "Scene Testing.IScreenA is already registered");
    Settle();
    EXPECT_EQ(Screens(), "A*");
    EXPECT_EQ(Scenes().Scenes().size(), scenesBefore);

    Finish(_service.HideCurrentScreen());
    EXPECT_EQ(Screens(), "");
}

TEST_F(ScreenServiceTest, AFailedStepReachesTheCallerAndCanBeTriedAgain)
{
    StartWithA();
    FailAt("A hide");
    EXPECT_EQ(FailureOf(_service.HideCurrentScreen()), "A hide failed");

    FailAt("B show");
    EXPECT_EQ(FailureOf(_service.ShowScreen<IScreenB>()), "B show failed");
    // B had taken A's place before its show failed, so it is current and loaded, but has no star.
    // Asking for it again has to show it, not just set it up.
    EXPECT_EQ(Screens(), "B");

    Finish(_service.ShowScreen<IScreenB>());
    EXPECT_EQ(Screens(), "B*");

    // The old screen could not be hidden, so it is still the current one, and the next swap hides and releases it.
    FailAt("B hide");
    EXPECT_EQ(FailureOf(_service.ShowScreen<IScreenA>()), "B hide failed");
    Finish(_service.ShowScreen<IScreenA>());
    EXPECT_EQ(Screens(), "A*");
}

TEST_F(ScreenServiceTest, ANonUnloadableScreenIsHiddenButKept)
{
    const auto kept = StartWithA();
    _manager->MakeNonUnloadable<IScreenA>();
    Finish(_service.ShowScreen<IScreenB>());
    // A has no star but is still loaded, so showing it again below gives back the same object.
    EXPECT_EQ(Screens(), "AB*");
    EXPECT_EQ(Finish(_service.ShowScreen<IScreenA>()), kept);
    EXPECT_EQ(Screens(), "A*");
}

TEST_F(ScreenServiceTest, TheApplicationMayEndInTheMiddleOfASwap)
{
    StartWithA();
    _service.ShowScreen<IScreenB>().Forget();
    RunFrames(3);
    _service.ShowScreen<IScreenA>().Forget();
    _service.HideCurrentScreen().Forget();
    // Nothing is compared at the end: Stop has to get through with a swap and two later calls
    // unfinished.
    Stop();
}

TEST_F(ScreenTest, ACacheSharesALoadAndOutwaitsAnUnload)
{
    SceneAssetProvider<IUiScreen> scenes([](Ref<IUiScreen> screen) { return screen->InitializeAsync(); });
    scenes.RegisterScene<IScreenA>(Engine::SceneReference("scenes/A"));
    // Holds the first load open for 100 ms, so the second request, two frames later, falls in the
    // middle of it. The journal has one "A init" for both.
    _journal->hooks["A init"] = [] { return Delay(100ms); };

    const auto first = scenes.GetScene<IScreenA>();
    RunFrames(2);
    const auto second = scenes.GetScene<IScreenA>();
    EXPECT_FALSE(second.IsCompleted()) << "Nobody gets a controller before its on-load action has ended";
    EXPECT_EQ(Finish(second), Finish(first));

    scenes.ReleaseScene<IScreenA>().Forget();
    // The release is still under way, so this request waits for the unload and then loads a new
    // copy.
    EXPECT_TRUE(Finish(scenes.GetScene<IScreenA>()));
    EXPECT_EQ(_journal->Take(), (Lines{"A init", "A destroyed", "A init"}));
}

TEST_F(ScreenTest, ANonUnloadableSceneIsLoadedOnceAndStays)
{
    Brindlework::Extended::SceneCache<IUiScreen> cache;
    cache.RegisterScene<IScreenA>(Engine::SceneReference("scenes/A"));
    const auto screen = Finish(cache.GetSceneController<IScreenA>());
    Finish(cache.LoadAndMakeNonUnloadable<IScreenA>());
    // The scene was marked before this release, so it stays. It has no star below, since the cache
    // loads a screen without showing it.
    Finish(cache.ReleaseScene<IScreenA>());
    EXPECT_TRUE(screen);
    EXPECT_EQ(Screens(), "A");
}

TEST_F(ScreenTest, ASceneWhoseControllerIsGoneIsUnloadedAndLoadedAfresh)
{
    Brindlework::Extended::SceneCache<IUiScreen> cache;
    cache.RegisterScene<IScreenA>(Engine::SceneReference("scenes/A"));
    const std::size_t scenesBefore = Scenes().Scenes().size();
    const auto first = Finish(cache.GetSceneController<IScreenA>());
    // This destroys the screen's object but leaves its scene loaded, so the cache is left with an
    // entry whose controller is dead.
    first.As<ProbeScreen>()->Object().Destroy();
    RunFrames(1);

    EXPECT_TRUE(Finish(cache.GetSceneController<IScreenA>()));
    EXPECT_EQ(Scenes().Scenes().size(), scenesBefore + 1) << "the first copy must not stay loaded beside the second";
    Finish(cache.ReleaseScene<IScreenA>());
    EXPECT_EQ(Scenes().Scenes().size(), scenesBefore);
}

TEST_F(ScreenTest, AnExclusiveServiceFinishesOneCallBeforeTheNextAndSurvivesAFailure)
{
    const auto exclusive = std::make_shared<UiScreens::ExclusiveUiScreenService<IUiScreen>>(_provider);
    UiScreens::ObservableUiScreenService<IUiScreen> service(exclusive);
    std::vector<bool> reports;
    const auto listening = service.PopupOnScreen().Subscribe([&](bool shown) { reports.push_back(shown); });

    FailAt("C init");
    // The failed call has to let the next one in, or the showing of A would wait for good. It also
    // reports nothing, as the two values at the end show.
    EXPECT_EQ(ErrorOf([&] { Finish(service.ShowScreen<IScreenC>()); }), "C init failed");

    service.ShowScreen<IScreenA>().Forget();
    const auto hide = service.HideCurrentScreen();
    RunFor(200ms);
    EXPECT_EQ(_journal->lines.back(), "A show");
    Finish(hide);
    EXPECT_EQ(reports, (std::vector{true, false}));
}

TEST_F(ScreenTest, ABlockingWrapperLetsTheNextCallInOnTheFrameTheLockIsFree)
{
    UiScreens::BlockingSingleResourceManagerWrapper<IUiScreen> wrapper(
        std::make_shared<UiScenes::UiScreensSingleResourceManager<IUiScreen>>(_provider));
    // Makes the first call hold the lock for at least 350 ms, past the check at 300 ms.
    _journal->hooks["A init"] = [] { return Delay(350ms); };
    const auto running = wrapper.GetResource<IScreenA>();
    const auto waiting = wrapper.GetResource<IScreenA>();
    RunFor(300ms);
    EXPECT_FALSE(waiting.IsCompleted()) << "the lock is held through several of its waiting slices";
    RunUntil([&] { return running.IsCompleted(); });
    RunFrames(1);
    EXPECT_TRUE(waiting.IsCompleted()) << "a slice ends when the lock is given back, not at its full length";
    EXPECT_EQ(waiting.Result(), running.Result());
}

TEST_F(ScreenTest, ADisposedBlockingWrapperCancelsThoseWhoWait)
{
    UiScreens::BlockingSingleResourceManagerWrapper<IUiScreen> wrapper(
        std::make_shared<UiScenes::UiScreensSingleResourceManager<IUiScreen>>(_provider));
    const auto running = wrapper.GetResource<IScreenA>();
    const auto waiting = wrapper.ReturnCurrentResource();
    wrapper.Dispose();

    // Disposing cancels the call that waits for the lock, and later calls too, but lets the one
    // that holds it finish.
    EXPECT_THROW(waiting.Result(), Engine::OperationCanceled);
    EXPECT_TRUE(Finish(running));
    EXPECT_THROW(wrapper.ReturnCurrentResource().Result(), Engine::OperationCanceled);
}

} // namespace
} // namespace Testing

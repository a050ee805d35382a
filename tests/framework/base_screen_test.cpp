/*
 * Puts one screen with an animated panel through initialization, showing and hiding, and checks
 * its state in the middle of these as well as at the end. A test keeps the task that Show or Hide
 * returns, runs some frames, looks, and finishes the task later or lets another call overtake it.
 * Initialization has to come first, so Load just finds the objects while LoadAndInitialize also
 * makes the screen usable. The last test builds on the plain fixture instead, because its screen
 * has to start by itself.
 */
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/controls/button.hpp"
#include "framework/screen_fixture.hpp"

namespace Testing {
namespace {

constexpr Engine::Vec2 Middle{540, 960};

class BaseScreenTest : public ScreenTest {
protected:
    void Load(std::string_view animation = "FadeUIAnimation")
    {
        _scene = LoadScene(ScreenObjects("A", animation));
        _screen = Find<ProbeScreen>();
        _panel = _screen->Object().FindDescendant("Panel");
    }

    void LoadAndInitialize(std::string_view animation = "FadeUIAnimation")
    {
        Load(animation);
        _screen->InitializeAsync().Result();
    }

    float Alpha() const { return _panel->GetComponent<Engine::CanvasGroup>()->Alpha(); }
    static int SortingOrder() { return Find<Engine::Canvas>()->SortingOrder(); }

    Ref<Engine::Scene> _scene;
    Ref<ProbeScreen> _screen;
    Ref<Engine::SceneObject> _panel;
};

TEST_F(BaseScreenTest, IsInitializedExactlyOnceBeforeAnythingElse)
{
    Load();
    RunFrames(2);
    EXPECT_EQ(_journal->Take(), Lines{}) << "With a parent, the scope does not start the screen";
    EXPECT_EQ(ErrorOf([&] { _screen->Show().Result(); }), "Not initialized");
    EXPECT_EQ(ErrorOf([&] { _screen->Hide().Result(); }), "Not initialized");
    EXPECT_EQ(ErrorOf([&] { Find<UiScenes::AnimatedUIPanel>()->Show(true).Result(); }), "UI panel not initialized");

    _screen->InitializeAsync().Result();
    EXPECT_FALSE(_panel->IsActiveSelf());
    EXPECT_EQ(ErrorOf([&] { _screen->InitializeAsync().Result(); }), "Already initialized");
}

TEST_F(BaseScreenTest, FadesInRealTimeAndIsOnScreenOnlyBetweenItsAnimations)
{
    LoadAndInitialize();
    Time::SetScale(0);
    // Game time stands still here, so a fade that counted it would stay at its first value. An
    // alpha of 0.75 after 150 ms shows that real time moves it.
    const auto show = _screen->Show();
    RunFor(150ms);
    EXPECT_NEAR(Alpha(), 0.75F, 0.01F);
    EXPECT_EQ(SortingOrder(), 2);
    EXPECT_EQ(Screens(), "A");
    Finish(show);
    EXPECT_EQ(Screens(), "A*");

    const auto hide = _screen->Hide();
    EXPECT_EQ(Screens(), "A");
    EXPECT_EQ(SortingOrder(), 1);
    EXPECT_TRUE(_panel->IsActiveSelf());
    Finish(hide);
    EXPECT_FALSE(_panel->IsActiveSelf());
}

TEST_F(BaseScreenTest, OfOverlappingShowsAndHidesTheLaterDecides)
{
    LoadAndInitialize("ScaleUIAnimation");
    const auto interruptedShow = _screen->Show();
    RunFrames(3);
    const auto interruptedHide = _screen->Hide();
    // No frame runs between Hide and this line, so the call to Hide itself has to end the
    // overtaken show, and without an error.
    interruptedShow.Result();
    EXPECT_EQ(Screens(), "A");

    RunFrames(3);
    const auto show = _screen->Show();
    interruptedHide.Result();
    // The second show begins again from scale 0, and the hide it overtook must not switch the
    // panel off later.
    EXPECT_EQ(_panel->Transform().Scale().x, 0.0F);
    Finish(show);
    EXPECT_TRUE(_panel->IsActiveSelf());
    EXPECT_EQ(_panel->Transform().Scale().x, 1.0F);
    EXPECT_EQ(Screens(), "A*");
}

TEST_F(BaseScreenTest, TakesPressesOnlyFromTheEndOfItsShowToTheStartOfItsHide)
{
    LoadAndInitialize();
    int clicks = 0;
    Find<Engine::Button>()->OnClick().Subscribe([&] { ++clicks; }).AddTo(*_screen);
    Finish(_screen->Show());
    Tap(Middle);
    EXPECT_EQ(clicks, 1);

    // A press that began before the hide and is lifted after it gives no click, so the count stays
    // at 1.
    Down(Middle);
    const auto hide = _screen->Hide();
    Up(Middle);
    Tap(Middle);
    EXPECT_EQ(clicks, 1);

    Finish(_screen->Show());
    Tap(Middle);
    EXPECT_EQ(clicks, 2);

    // Coming in, it is hardly visible: the second tap of a double tap that closed the screen before it would land here.
    Finish(_screen->Hide());
    const auto show = _screen->Show();
    RunFrames(2);
    Tap(Middle);
    EXPECT_EQ(clicks, 2);
    Finish(show);
    Tap(Middle);
    EXPECT_EQ(clicks, 3);
}

TEST_F(BaseScreenTest, ASkippedAnimationReportsStartAndEndInTheEndState)
{
    LoadAndInitialize();
    const auto panel = Find<UiScenes::AnimatedUIPanel>();
    Lines events;
    // Each entry holds the alpha and the active flag at the moment of the event. The name is
    // captured by copy because the handler outlives this call, and a reference to the parameter
    // would dangle.
    const auto record = [&](const Observable<>& stream, std::string name) {
        stream
            .Subscribe([&, name] { events.push_back(fmt::format("{} {} {}", name, Alpha(), _panel->IsActiveSelf())); })
            .AddTo(*panel);
    };
    record(panel->OnShowStart(), "showing");
    record(panel->OnShowEnd(), "shown");
    record(panel->OnHideStart(), "hiding");
    record(panel->OnHideEnd(), "hidden");

    panel->Show(true).Result();
    panel->Hide(true).Result();
    EXPECT_EQ(events, (Lines{"showing 1 true", "shown 1 true", "hiding 0 false", "hidden 0 false"}));
}

TEST_F(BaseScreenTest, AnUnloadEndsTheRunningAnimation)
{
    LoadAndInitialize();
    // The hide is still pending at the unload, which has to end its task without an error.
    const auto hide = _screen->Hide();
    Finish(Scenes().UnloadAsync(_scene));
    EXPECT_NO_THROW(hide.Result());
}

TEST_F(ScreenTest, AScreenOpenedAloneShowsItself)
{
    Restart();
    std::string objects = ScreenObjects("A");
    // The field goes in right before _uiScreen, in the same mapping. Were that name not found,
    // insert would throw std::out_of_range.
    objects.insert(objects.find("_uiScreen"), "_testModeInstallers: [config/journal], ");
    LoadScene(objects);
    Settle();
    EXPECT_EQ(Screens(), "A*");
}

} // namespace
} // namespace Testing

/*
 * Plays narratives through the popup queue and checks what they show, how long each page stays,
 * and that they release what they hold. While one is in progress, navigation is refused and
 * adverts are locked; ExpectAllLetGo checks that both are free again and the popup is gone. The
 * fixture boots the services first and then loads a scene with a button and a target for the
 * spotlight. The tests at the end try two picture components on a plain UI scene, without those
 * services.
 */
#include "engine/ui/canvas.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/popups/messages/info_message_popup.hpp"
#include "framework/popups/popup_service.hpp"
#include "game/game_test.hpp"
#include "game/narrative/narrative_screen.hpp"
#include "game/narrative/view/narrative_page.hpp"
#include "game/navigation/main_screen_service.hpp"

#include <glm/common.hpp>

namespace Testing {
namespace {

using namespace Quorbel::Rerudar;
using testing::ElementsAre;

/// The game's own narrative popup, over a scene with two things to point at.
class NarrativeTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Boot("config/installers/economy, config/installers/narrative, config/installers/rewards, "
             "config/installers/skins");
        LoadScene(R"([
          {name: Lamp, rect: {anchor: top-left, position: [100, 1500], size: [200, 140]}, Button: {}},
          {name: Door, rect: {anchor: top-left, position: [600, 900], size: 150, scale: 2}}])");
    }

    static INarrativeService& Narratives() { return Resolve<INarrativeService>(); }
    static bool HoldsNavigation() { return Resolve<View::IMainScreenService>().NarrativeInProgress(); }
    static bool HoldsAdverts() { return Resolve<FakeAdverts>().isLocked; }

    // Gives the first active page, or an empty name between pages and when no popup is there.
    static std::string PageInView()
    {
        for (const auto& page : Scenes().FindAll<NarrativePage>()) {
            if (page->Object().IsActiveInHierarchy()) {
                return page->Object().Name();
            }
        }
        return {};
    }

    /// Taps where the next button is, as fast as fingers can, until the popup has gone. Gives each page's time in view.
    std::vector<std::pair<std::string, Seconds>> HammerThrough()
    {
        std::vector<std::pair<std::string, Seconds>> seen;
        RunUntil([] { return static_cast<bool>(Find<INarrativeScreen>()); });
        // Read once, since the button goes away with the popup while the loop is still tapping.
        const Vec2 next = BoundsOf("Next").Center();
        // The limit of 60 seconds turns a popup that never closes into a failed expectation
        // instead of an endless loop.
        for (const TimeSpan start = Time::SinceStart(); Find<INarrativeScreen>() && Time::SinceStart() < start + 60s;) {
            const std::string page = PageInView();
            const TimeSpan before = Time::SinceStart();
            Tap(next);
            // The time a tap takes is added to the page that was in view before it. Time with no
            // page in view counts for none.
            if (!page.empty()) {
                if (seen.empty() || seen.back().first != page) {
                    seen.emplace_back(page, 0s);
                }
                seen.back().second += Time::SinceStart() - before;
            }
        }
        return seen;
    }

    static void ExpectAllLetGo()
    {
        EXPECT_FALSE(Find<INarrativeScreen>());
        EXPECT_FALSE(HoldsNavigation());
        EXPECT_FALSE(HoldsAdverts());
    }
};

// Accepts a time from `least` up to, but not including, one second more: 1.2s accepts 1.2 to below
// 2.2.
auto SeenFor(std::string page, Seconds least)
{
    return testing::Pair(std::move(page), testing::AllOf(testing::Ge(least), testing::Lt(least + 1s)));
}

TEST_F(NarrativeTest, HammeringSkipsNoPageAndGetsThrough)
{
    int completions = 0;
    Narratives().Play("Korrik", 0, [&] { ++completions; });
    EXPECT_TRUE(HoldsNavigation());

    // Even under constant tapping each page keeps its least time, and the list has to match in
    // order, so a skipped or repeated page fails too.
    EXPECT_THAT(HammerThrough(), ElementsAre(SeenFor("Arrival", 1.2s), SeenFor("Dream", 1.2s),
                                             SeenFor("FirstToy", 1.2s), SeenFor("TapHere", 3.5s)));
    EXPECT_EQ(completions, 1);
    ExpectAllLetGo();
}

TEST_F(NarrativeTest, AStoryPageWaitsAndBlocksWhileATipPassesAndLetsThePlayerTap)
{
    int presses = 0;
    const Subscription counting = Get<Engine::Button>("Lamp").OnClick().Subscribe([&] { ++presses; });
    Narratives().Play(NarrativeType::IWantToDecorateOurStore);
    // Queued behind the story page, so it shows only once that one has been tapped away.
    Narratives().Play("Korrik", 1);

    // Far longer than a page's least time: the story page stays until next is tapped, and the lamp
    // behind it gets no press.
    RunFor(30s);
    Tap(BoundsOf("Lamp").Center());
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(Object("IWantToDecorateOurStore").IsActiveInHierarchy());
    EXPECT_TRUE(HoldsAdverts());

    Tap(BoundsOf("Next").Center());
    RunFor(2s);
    Tap(BoundsOf("Lamp").Center());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(PageInView(), "Tip");
    EXPECT_TRUE(HoldsNavigation() && HoldsAdverts());

    // Nothing is tapped here; the tip goes by itself.
    RunFor(4s);
    ExpectAllLetGo();
}

TEST_F(NarrativeTest, EachNarrativeTypeSaysItsOwnWordsAndEndsLikeAPart)
{
    for (const auto& [type, term] : {std::pair(NarrativeType::Helloing, "story_helloing"),
                                     {NarrativeType::IWantToDecorateOurStore, "story_decorate"}}) {
        Narratives().Play(type);
        RunUntil([] { return !PageInView().empty(); });
        std::vector<std::string> texts;
        // Only labels that are on screen and have text count, so the greeting and the next button
        // have to be the only words shown.
        for (const auto& label : Scenes().FindAll<Engine::Label>()) {
            if (label->IsActiveAndEnabled() && !label->Text().empty()) {
                texts.push_back(label->Text());
            }
        }
        EXPECT_THAT(texts, ElementsAre(Engine::Term(term).Translate(), Engine::Term("story_next").Translate()));
        EXPECT_THAT(HammerThrough(), ElementsAre(SeenFor("Greeting", 1.2s)));
        ExpectAllLetGo();
    }
}

TEST_F(NarrativeTest, TheSpotlightClosesInOnTheTargetOfItsTurnAndStaysOnIt)
{
    Narratives().SetBlackEffectRect(Object("Lamp"));
    Narratives().Play("Korrik", 1);
    // Set after Play but before the narrative is in view, and the spotlight still has to end on
    // the door, not on the lamp.
    Narratives().SetBlackEffectRect(Object("Door"));
    RunUntil([] { return !PageInView().empty(); });
    // The mask starts larger than the screen is high and then shrinks onto the target.
    EXPECT_GT(BoundsOf("Mask").size.y, 1920);

    RunFor(1s);
    EXPECT_TRUE(Get<Engine::Canvas>("Spotlight").IsEnabled());
    EXPECT_EQ(BoundsOf("Mask"), BoundsOf("Door"));

    // Moving the door must move the mask with it, so the bounds cannot just be copied once.
    Object("Door").Transform().SetPosition({40, 40});
    RunFrames();
    EXPECT_EQ(BoundsOf("Mask"), BoundsOf("Door"));

    // A target that has gone is no target, now or for the next part.
    Object("Door").Destroy();
    Narratives().Play("Korrik", 2);
    // Long enough for the part that lost its target and for the one queued after it.
    RunFor(12s);
    ExpectAllLetGo();
}

TEST_F(NarrativeTest, NavigationStaysRefusedUntilTheLastQueuedNarrativeEnds)
{
    int completions = 0;
    Narratives().Play("Korrik", 1, [&] { ++completions; });
    Narratives().Play("Korrik", 1, [&] { ++completions; });
    // Goes frame by frame, so that even a single frame without the hold between the two narratives
    // is caught. After the second completion the hold may end.
    for (const TimeSpan start = Time::SinceStart(); completions < 2 && Time::SinceStart() < start + 60s;) {
        RunFrames();
        ASSERT_TRUE(completions == 2 || HoldsNavigation()) << "let go after " << completions << " of the two";
    }
    EXPECT_EQ(completions, 2);
    RunFor(1s);
    ExpectAllLetGo();
}

TEST_F(NarrativeTest, AMissingPartCompletesAndTheQueueGoesOn)
{
    std::vector<int> completed;
    // An unknown name, a part past the last and a negative part: each has to call back in its
    // turn, and the popup queued behind them has to appear.
    Narratives().Play("Nowhere", 0, [&] { completed.push_back(1); });
    Narratives().Play("Korrik", 4, [&] { completed.push_back(2); });
    Narratives().Play("Korrik", -1, [&] { completed.push_back(3); });
    Resolve<IPopupService>().AddForcePopupToQueue<Game::View::Popup::InfoMessage::IInfoMessagePopup>();
    RunFor(2s);

    EXPECT_THAT(completed, ElementsAre(1, 2, 3));
    ExpectAllLetGo();
    EXPECT_TRUE(Find<IPopup>()->OnScreen().Value());
}

TEST_F(NarrativeTest, OneThatIsCutShortLetsGoAndDoesNotComplete)
{
    bool completed = false;
    // While it loads, fades in, holds its page, and waits for next.
    for (const int frames : {0, 1, 5, 40, 200}) {
        SCOPED_TRACE(frames);
        // The flag is never reset, so the one check at the end covers all the plays of this test.
        Narratives().Play("Korrik", 0, [&] { completed = true; });
        RunFrames(frames);
        Resolve<IPopupService>().HideCurrentScreen().Forget();
        RunFor(1s);
        ExpectAllLetGo();
    }

    // Here the narrative is still waiting behind another popup when the queue is cancelled, so it
    // has never been shown.
    Resolve<IPopupService>().AddForcePopupToQueue<Game::View::Popup::InfoMessage::IInfoMessagePopup>();
    Narratives().Play("Korrik", 0, [&] { completed = true; });
    Resolve<IPopupService>().CancelAllPopups();
    RunFor(1s);
    ExpectAllLetGo();
    EXPECT_FALSE(completed);
}

using NarrativePropsTest = UiTest;

TEST_F(NarrativePropsTest, ACapturedImageShowsItsCamerasSubjectLiveAndClipped)
{
    LoadScene(R"([
      {name: Studio, rect: {anchor: top-left, size: 100}, Canvas: {_enabled: false}, Camera: {}, children: [
        {name: Subject, rect: {anchor: top-left, position: [50, 50], size: 100}, Image: {}}]},
      {name: Picture, rect: {anchor: top-left, position: [400, 400], size: 200},
       RawImage: {}, CaptureImage: {cameraToCapture: Studio}}])");
    // Draws a frame and gives the box around the vertices of the first draw call, rounded to whole
    // units.
    const auto drawnBounds = [this] {
        DrawFrame();
        Vec2 min(1e6F);
        Vec2 max(0.0F);
        for (const Engine::Vertex& vertex : Display().calls.at(0).vertices) {
            min = glm::min(min, vertex.position);
            max = glm::max(max, vertex.position);
        }
        return Engine::Rect{glm::round(min), glm::round(max - min)};
    };
    // The picture is twice the studio's size, so the subject at 50, 50 appears 100 into it, at
    // 500, 500. Half of the subject lies outside the studio, which leaves 50 × 50, drawn as 100 ×
    // 100.
    EXPECT_EQ(drawnBounds(), (Engine::Rect{{500, 500}, {100, 100}}));

    // At -75 only 25 × 100 of the subject is left inside the studio, drawn as 50 × 200 at the
    // picture's left edge.
    Object("Subject").Transform().SetPosition({-75, 0});
    EXPECT_EQ(drawnBounds(), (Engine::Rect{{400, 400}, {50, 200}}));
}

TEST_F(NarrativePropsTest, APictureFollowsItsEnablerAndMayGoBeforeIt)
{
    LoadScene("[{name: Pants, Image: {_enabled: false}}, {name: Smoke, PantsSmokeEnabler: {_pants: Pants}}]");
    // The picture starts disabled, so it was the active enabler that switched it on.
    EXPECT_TRUE(Get<Engine::Image>("Pants").IsEnabled());
    Object("Smoke").SetActive(false);
    EXPECT_FALSE(Get<Engine::Image>("Pants").IsEnabled());

    Object("Smoke").SetActive(true);
    // The picture goes first, and switching the enabler off afterwards has to cope with that.
    // Getting to the end of the test is the check.
    Object("Pants").Destroy();
    RunFrames();
    Object("Smoke").SetActive(false);
}

} // namespace
} // namespace Testing

/*
 * Exercises a skeleton figure through one small puppet described in YAML: its bones, skins,
 * animation tracks and slot overrides, and the errors its loader reports. The fixture writes a
 * tiny atlas and the puppet to content folders, loads them and builds a Skeleton. Tests then drive
 * its AnimationTracks by hand with Play, Queue and Advance, and read the outcome from the pieces
 * the figure would draw. One test runs the puppet as a scene component instead, and the last one
 * breaks the YAML a piece at a time.
 */
#include "engine/graphics/atlas_file.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "support/engine_test.hpp"

#include <sstream>

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view Puppet = R"(type: SkeletonData
bones:
  root: {}
  arm: {parent: root, pivot: [10, 0]}
  hand: {parent: arm, pivot: [20, 0]}
slots:
  face: {bone: root, shows: calm}
  hat: {bone: root}
  hand: {bone: hand}
skins:
  default:
    - {slot: face, name: calm, sprite: toy/calm, at: [0, 0]}
    - {slot: face, name: glad, sprite: toy/glad, at: [0, 0]}
    - {slot: hand, sprite: toy/paw, at: [20, 0]}
  winter:
    - {slot: hat, sprite: toy/cap, at: [0, 0]}
    - {slot: hand, sprite: toy/mitten, at: [20, 0]}
  royal: [{slot: hat, sprite: toy/crown, at: [5, 0], mirror: true}]
  armless: [{slot: hand, sprite: , at: [0, 0]}]
animations:
  rest: {duration: 1, fade: 1}
  slide: {duration: 2, fade: 0, bones: {root: {move: {0: 0 0, 2: 100 0 Linear}}}}
  aside: {duration: 1, fade: 1, bones: {root: {move: {0: 100 0}}}}
  reach: {duration: 1, bones: {arm: {rotate: {0: 0, 1: 90}, scale: {0: 1 1, 1: 2 1}}, hand: {rotate: {0: 90}}}}
  smile: {duration: 1, slots: {face: {show: {.5: glad}, alpha: {.5: 1, 1: .5}}}}
  vanish: {duration: 1, slots: {face: {show: {0: none}}}}
)";

class SkeletonTest : public EngineTest {
protected:
    void Configure(Ports&, ApplicationSettings& settings) override
    {
        // All six sprites share one region of the page, since the tests compare addresses and
        // positions rather than pixels.
        AtlasFile::Index index{.pages = {{64, 64}}, .entries = {}};
        for (const char* path : {"calm", "glad", "paw", "cap", "mitten", "crown"}) {
            index.entries.push_back({.path = path, .region = {0, 0, 8, 8}, .size = {8, 8}});
        }
        std::ostringstream file;
        AtlasFile::WriteIndex(file, index);
        _art.Write(AtlasFile::IndexName("toy"), file.str());
        settings.contentFolders.push_back(_art.Path());
    }

    void SetUp() override
    {
        // The base fixture goes first, because Load asks the Runtime for its Content.
        EngineTest::SetUp();
        _puppet.emplace(Load("puppet", Puppet));
    }

    // Writes the YAML under the address before loading it from there, so a test that needs a
    // different text should use a new address.
    Asset<SkeletonData> Load(const std::string& address, std::string_view yaml)
    {
        WriteContent(address, yaml);
        return Runtime::Get<Content>().Load<SkeletonData>(address);
    }

    Skeleton& Figure() { return _puppet.value(); }
    AnimationTracks& Tracks() { return Figure().Tracks(); }
    std::size_t Slot(std::string_view name) { return Figure().Data().FindSlot(name).value(); }

    // Builds the outfit from an empty Skin, so nothing worn before carries over. The order of the
    // names matters: a later skin replaces attachments of an earlier one.
    void Wear(std::initializer_list<std::string_view> names)
    {
        Skin outfit;
        for (const std::string_view name : names) {
            outfit.Add(Figure().Data().GetSkin(name));
        }
        Figure().SetSkin(outfit);
    }

    // A slot that shows nothing adds no entry, so a hidden piece is seen as a missing address.
    std::vector<std::string> Pictures()
    {
        std::vector<std::string> addresses;
        Figure().ForEachPiece([&](const auto& piece) { addresses.push_back(piece.attachment.sprite.Address()); });
        return addresses;
    }

    // Throws std::bad_optional_access if the slot draws nothing at the moment.
    SkeletonPiece Piece(std::string_view slot)
    {
        std::optional<SkeletonPiece> found;
        Figure().ForEachPiece([&](const SkeletonPiece& piece) {
            if (piece.slot == Slot(slot)) {
                found.emplace(piece);
            }
        });
        return found.value();
    }

    // The face hangs on the root bone at 0, 0, so its origin is the distance the root has moved.
    // This works only while the face shows something.
    float RootX() { return Piece("face").transform.origin.x; }

    Playback Noted(const std::string& name, bool loop = false)
    {
        // The callbacks run after this function has returned, so they hold their own copy of the
        // name. They also hold the fixture's address.
        return {loop, [=, this] { notices.push_back(name + " ended"); },
                [=, this] { notices.push_back(name + " cut"); }};
    }

    // Declared before _puppet and so destroyed after it, which keeps the list alive as long as the
    // callbacks held by the tracks.
    std::vector<std::string> notices;

private:
    TemporaryFolder _art;
    // Optional because the figure can't be built until SetUp has loaded its data.
    std::optional<Skeleton> _puppet;
};

TEST_F(SkeletonTest, BonesTurnClockwiseAboutTheirPivotsAndCarryTheirChildren)
{
    Tracks().Play(0, "reach");
    Tracks().Advance(1s);

    // The child's turn comes first, then the parent's scale, then the parent's turn. Point 25, 0
    // lies 5 beyond the hand's pivot and turns to 20, 5. Seen from the arm's pivot at 10, 0 that
    // is 10, 5, which scales to 20, 5 and turns to -5, 20, giving 5, 20.
    const Affine hand = Piece("hand").transform;
    EXPECT_NEAR(hand.Apply({20, 0}).x, 10, 1e-3);
    EXPECT_NEAR(hand.Apply({20, 0}).y, 20, 1e-3);
    EXPECT_NEAR(hand.Apply({25, 0}).x, 5, 1e-3);
    EXPECT_NEAR(hand.Apply({25, 0}).y, 20, 1e-3);
}

TEST_F(SkeletonTest, ALoopWrapsAndAOneShotHoldsWhileItsTrackTimeRunsOn)
{
    Tracks().Play(0, "slide", Noted("loop", true));
    // The slide covers 100 in 2 seconds, so 2.5 seconds wrap to 0.5 and give 25. The next 2
    // seconds pass the second end, at 4.
    Tracks().Advance(2.5s);
    EXPECT_FLOAT_EQ(RootX(), 25);
    Tracks().Advance(2s);

    Tracks().Play(0, "slide", Noted("once"));
    Tracks().Advance(2.5s);
    // A one-shot reports its end once, although time runs on past it to 5 seconds.
    Tracks().Advance(2.5s);
    EXPECT_FLOAT_EQ(RootX(), 100);
    EXPECT_EQ(Tracks().TrackTime(0), 5s);

    // Clearing also interrupts an animation that has ended but still holds its last pose, hence
    // "once cut" after "once ended".
    Tracks().ClearAll();
    EXPECT_FLOAT_EQ(RootX(), 0);
    EXPECT_EQ(Tracks().Current(0), "");
    EXPECT_THAT(notices, ElementsAre("loop ended", "loop ended", "loop cut", "once ended", "once cut"));
}

TEST_F(SkeletonTest, TracksAddUpAndTheHighestChoosesTheAttachment)
{
    // The tracks are started from the highest down, so the result can't come from the order of the
    // calls. At time 0 "smile" has no key yet and "vanish" hides the face; from 0.5 on, track 3
    // overrules track 2.
    Tracks().Play(3, "smile");
    Tracks().Play(2, "vanish");
    Tracks().Play(1, "aside");
    Tracks().Play(0, "slide");
    EXPECT_THAT(Pictures(), ElementsAre("toy/paw"));

    Tracks().Advance(1s);
    EXPECT_THAT(Pictures(), ElementsAre("toy/glad", "toy/paw"));
    // Movement adds up across tracks: 100 from "aside" and 50 from "slide" at half its length.
    EXPECT_FLOAT_EQ(RootX(), 150);
}

TEST_F(SkeletonTest, AFadeThatIsCutShortGoesOnFromWhereItWas)
{
    Tracks().Play(0, "aside");
    Tracks().Play(0, "rest");
    Tracks().Advance(0.25s);
    EXPECT_FLOAT_EQ(RootX(), 75);

    // The new fade starts from the mixed pose at 75, not from either animation's own pose. Half a
    // second later half of the remaining 25 is covered, giving 87.5.
    Tracks().Play(0, "aside");
    EXPECT_FLOAT_EQ(RootX(), 75);
    Tracks().Advance(0.5s);
    EXPECT_FLOAT_EQ(RootX(), 87.5);
    Tracks().Advance(0.5s);
    EXPECT_FLOAT_EQ(RootX(), 100);
}

TEST_F(SkeletonTest, TheQueueWaitsForTheNextEndOrForItsDelay)
{
    // On an empty track the delay doesn't count and the animation starts at once.
    Tracks().Queue(0, "slide", {.loop = true}, 9s);
    Tracks().Advance(3s);
    // Without a delay, "rest" waits for the next end of the loop, at 4 seconds. The track reaches
    // 4.25, so "rest" is then 0.25 old: the surplus of the step is carried over.
    Tracks().Queue(0, "rest", {.loop = true});
    // This delay counts from the start of "rest", whose own ends at 1 and 2 seconds don't trigger
    // the change.
    Tracks().Queue(0, "aside", {}, 2.5s);

    Tracks().Advance(0.75s);
    EXPECT_EQ(Tracks().Current(0), "slide");
    Tracks().Advance(0.5s);
    EXPECT_EQ(Tracks().Current(0), "rest");
    EXPECT_EQ(Tracks().TrackTime(0), 0.25s);
    Tracks().Advance(2s);
    EXPECT_EQ(Tracks().Current(0), "rest");
    Tracks().Advance(0.25s);
    EXPECT_EQ(Tracks().Current(0), "aside");
}

TEST_F(SkeletonTest, PlayingDropsTheQueueButAnUnknownAnimationChangesNothing)
{
    Tracks().Play(0, "rest", Noted("rest"));
    Tracks().Queue(0, "aside", Noted("aside"));
    // The name is checked before the track is touched, so both the current animation and the queue
    // survive the error.
    EXPECT_THAT(ErrorOf([&] { Tracks().Play(0, "dance"); }), HasSubstr("no animation 'dance'"));
    EXPECT_EQ(Tracks().Current(0), "rest");

    Tracks().Play(0, "slide");
    Tracks().Advance(5s);
    EXPECT_EQ(Tracks().Current(0), "slide");
    // The queued "aside" is dropped without either of its notices, as it had not begun.
    EXPECT_THAT(notices, ElementsAre("rest cut"));
}

TEST_F(SkeletonTest, NoticesMayChangeTheTracks)
{
    // The callback queues onto the track that is being advanced, and "slide" starts within the
    // same Advance.
    Tracks().Play(0, "rest", {.onComplete = [&] { Tracks().Queue(0, "slide"); }});
    Tracks().Play(1, "rest",
                  {.onComplete = [&] { Tracks().Clear(1); }, .onInterrupt = [&] { Tracks().Play(7, "smile"); }});
    // Clearing the track from its own notice has to drop this entry too. The interruption that
    // follows opens track 7 while the tracks are still being walked.
    Tracks().Queue(1, "aside");
    Tracks().Advance(1s);

    EXPECT_EQ(Tracks().Current(0), "slide");
    EXPECT_EQ(Tracks().Current(1), "");
    EXPECT_EQ(Tracks().Current(7), "smile");
}

TEST_F(SkeletonTest, LaterSkinsWinAndTheDefaultFillsTheGaps)
{
    Wear({"winter", "royal"});
    EXPECT_THAT(Pictures(), ElementsAre("toy/calm", "toy/crown", "toy/mitten"));
    // Mirroring flips the sign of x and leaves y alone.
    EXPECT_EQ(Piece("hat").transform.Apply({5, 1}), Vec2(-5, 1));

    // The entry in "armless" has an empty sprite. It still counts as an attachment, so the default
    // paw doesn't fill the gap.
    Wear({"royal", "winter", "armless"});
    EXPECT_THAT(Pictures(), ElementsAre("toy/calm", "toy/cap"));

    // A skin lists its attachments in the order they came, a replaced one in its first place.
    std::vector<std::string> walked;
    // The face is absent from the walk: the default skin is a fallback when drawing and isn't
    // merged into the worn one.
    Figure().CurrentSkin().ForEachAttachment([&](std::size_t slot, const Attachment& attachment) {
        walked.push_back(Figure().Data().Slots().at(slot).name + ":" + attachment.sprite.Address());
    });
    EXPECT_THAT(walked, ElementsAre("hat:toy/cap", "hand:"));
}

TEST_F(SkeletonTest, PaintAndChosenAttachmentsOutliveAnimationsUntilTheSlotsAreReset)
{
    Figure().SetSlotColor(Slot("face"), {1, 0, 0, 0.5F});
    // No skin has a "hook", so the hand draws nothing, without an error.
    Figure().SetSlotAttachment(Slot("hand"), "hook");
    Tracks().Play(0, "smile");
    Tracks().Advance(1s);
    // The animated alpha multiplies the painted one: 0.5 times 0.5 is 0.25.
    EXPECT_EQ(Piece("face").color, (Color{1, 0, 0, 0.25F}));

    Tracks().Clear(0);
    EXPECT_THAT(Pictures(), ElementsAre("toy/calm"));
    EXPECT_EQ(Piece("face").color, (Color{1, 0, 0, 0.5F}));

    Figure().ResetSlots();
    EXPECT_THAT(Pictures(), ElementsAre("toy/calm", "toy/paw"));
    EXPECT_EQ(Piece("face").color, Color{});
}

TEST_F(SkeletonTest, AFigureInASceneOpensDressedAndMovesOnlyWhileEnabled)
{
    LoadScene(R"(
  - name: Puppet
    SkeletonAnimation: {_data: puppet, _skins: [winter], _animations: [{name: slide}], _startTime: 1, _speed: 2}
)");
    const auto puppet = Find<SkeletonAnimation>();
    // An attachment listed without a name goes by "main".
    EXPECT_TRUE(puppet->Figure().CurrentSkin().Find(Slot("hat"), "main"));

    RunFor(1s);
    puppet->SetEnabled(false);
    RunFor(1s);
    // Starting at 1, one second at speed 2 leads to 3. Had the disabled second counted, it would
    // be about 5.
    EXPECT_NEAR(puppet->Tracks().TrackTime(0).count(), 3, 0.1);

    EXPECT_THAT(ErrorOf([&] { puppet->RequireAnimation("dance"); }), HasSubstr("no animation 'dance'"));
    EXPECT_THAT(ErrorOf([&] { LoadScene("[{name: Odd, SkeletonAnimation: {_data: puppet, _skins: [spring]}}]"); }),
                testing::ContainsRegex("yaml:[0-9]+: .* no skin 'spring'"));
}

TEST_F(SkeletonTest, AFaultInTheFileIsReportedAtItsLine)
{
    // A row swaps one snippet of the puppet for a faulty one and names the line and message
    // expected.
    struct Case {
        std::string_view right;
        std::string_view wrong;
        std::string_view error;
    };
    const Case cases[] = {
        {"parent: root", "parent: hand", ".yaml:4: the parent 'hand' must come before"},
        {"pivot: [20", "pivto: [20", ".yaml:5: unknown field 'pivto'"},
        {"shows: calm", "shows: clam", ".yaml:7: no skin has 'clam'"},
        {"bone: hand", "bone: foot", ".yaml:9: there is no bone 'foot'"},
        {"name: glad", "name: calm", ".yaml:13: the skin already has 'calm'"},
        {"toy/paw", "toy/claw", ".yaml:14: there is no sprite 'toy/claw'"},
        {"slot: hat", "slot: cap", ".yaml:16: there is no slot 'cap'"},
        {"duration: 1", "duration: 0", ".yaml:21: the duration must be above zero"},
        {"2: 100 0", "3: 100 0", ".yaml:22: the last key of 'move' lies beyond"},
        {"hand: {rotate", "foot: {rotate", ".yaml:24: there is no bone 'foot'"},
        {".5: glad", ".5: main", ".yaml:25: no skin has 'main' for the slot 'face'"},
    };
    int files = 0;
    for (const auto& [right, wrong, error] : cases) {
        std::string yaml(Puppet);
        // If the snippet is no longer in the puppet, find gives npos and replace throws, so an
        // outdated row can't pass unnoticed.
        yaml.replace(yaml.find(right), right.size(), wrong);
        // A fresh address per row makes sure that its own text is loaded.
        EXPECT_THAT(ErrorOf([&] { Load("faulty" + std::to_string(++files), yaml); }), HasSubstr(error));
    }
}

} // namespace
} // namespace Testing

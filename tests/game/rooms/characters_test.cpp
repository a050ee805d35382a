/*
 * Drives character handlers through their common interface, with steps and a workload value, and
 * checks the animations, actions and states that follow. The fixture builds a spine worker from a
 * written figure and gathers its actions in a list that is emptied whenever it is read. The
 * animator worker and the mouth helper get small scenes of their own.
 */
#include "engine/animation/animator.hpp"
#include "game/rooms/characters/leap_sing_helper.hpp"
#include "game/rooms/characters/spine_character_handler.hpp"
#include "support/ui_test.hpp"

namespace Testing {
namespace {

using namespace Game::CharacterAnimation;
using enum AnimationActionType;
using testing::ElementsAre;
using testing::IsEmpty;

class CharactersTest : public UiTest {
protected:
    // An empty noActivity means a character without a yawn; the quotes put round the name keep it
    // an empty string in the YAML instead of null.
    void LoadWorker(std::string_view noActivity = "yawn")
    {
        WriteContent("figure", R"(
type: SkeletonData
bones: {root: {}}
slots: {}
skins: {default: []}
animations: {grab: {duration: 1}, hit: {duration: 1}, idle: {duration: 1}, yawn: {duration: 2},
             interest: {duration: 1}, strain: {duration: 1}})");
        LoadScene(R"(
- name: Worker
  SkeletonAnimation: {_data: figure}
  SpineCharacterHandler:
    _skeletonAnimation: .
    _rerudarAnimationSteps:
      - AnimationName: grab
        MinPlayningAnimTime: .1
        EventData: [{EventTime: .2, ActionType: SHOW_TOY}, {EventTime: .3, ActionType: HIDE_TOY},
                    {EventTime: .5, ActionType: SHOW_BOX}]
      - {AnimationName: hit, EventData: [{ActionType: HIDE_BOX}]}
    _idleAnimName: idle
    _interestAnimName: interest
    _strainAnimName: strain
    _noActivityAnimName: ')" +
                  std::string(noActivity) + "'");
        _listening = Worker().AnimationAction().Subscribe([this](auto action) { _actions.push_back(action); });
    }

    static CharacterAnimationHandler& Worker() { return Get<CharacterAnimationHandler>("Worker"); }
    static std::string_view Playing(int track) { return Find<Engine::SkeletonAnimation>()->Tracks().Current(track); }

    static std::string_view FaceAt(float workload)
    {
        Worker().SetWorkloadValue(workload);
        return Playing(SpineCharacterHandler::FaceTrackIndex);
    }

    std::vector<AnimationActionType> ActionsWithin(Seconds span)
    {
        RunFor(span);
        return std::exchange(_actions, {});
    }

private:
    std::vector<AnimationActionType> _actions;
    Subscription _listening;
};

TEST_F(CharactersTest, AStepDeliversAllItsEventsInOrderEvenWhenCutShort)
{
    LoadWorker();
    Worker().OnNextFrameTrigger();
    Worker().OnNextFrameTrigger(); // Too soon.
    EXPECT_EQ(Playing(SpineCharacterHandler::RerudarTrackIndex), "grab");
    // Event times add up, each counting from the event before: SHOW_TOY at 0.2 s, HIDE_TOY at 0.5
    // s and SHOW_BOX at 1.0 s. The checks stand at 0.15, 0.45 and 0.6 s.
    EXPECT_THAT(ActionsWithin(150ms), IsEmpty());
    EXPECT_THAT(ActionsWithin(300ms), ElementsAre(SHOW_TOY));
    EXPECT_THAT(ActionsWithin(150ms), ElementsAre(HIDE_TOY));

    // Past its minimum of 0.1 s the first step can be cut short: its pending SHOW_BOX comes at
    // once, ahead of HIDE_BOX, which has no delay. The trigger after this one starts again with
    // the first step.
    Worker().OnNextFrameTrigger();
    EXPECT_THAT(ActionsWithin(0s), ElementsAre(SHOW_BOX, HIDE_BOX));
    EXPECT_THAT(ActionsWithin(2s), IsEmpty());

    Worker().OnNextFrameTrigger();
    EXPECT_THAT(ActionsWithin(2s), ElementsAre(SHOW_TOY, HIDE_TOY, SHOW_BOX));
}

TEST_F(CharactersTest, TheFaceFollowsTheWorkloadAndYawnsAfterEveryTenIdleSeconds)
{
    LoadWorker();
    EXPECT_EQ(FaceAt(1.4F), "interest");
    EXPECT_EQ(FaceAt(1.5F), "strain");
    RunFor(9s);
    // The step restarts the idle count; otherwise 9 + 9 s would already have brought a yawn.
    Worker().OnNextFrameTrigger();

    // Counted from the step, the first yawn runs from 10 to 12 s and the second from 22 to 24 s,
    // as the ten seconds start anew when a yawn ends. The checks fall at 9, 10.1, 11.1 and 12.2 s,
    // then at 21.2, 22.3, 23.3 and 24.4 s.
    for (int yawn = 0; yawn < 2; ++yawn) {
        RunFor(9s);
        EXPECT_EQ(FaceAt(0), "idle");
        RunFor(1100ms);
        EXPECT_EQ(FaceAt(-1), "yawn");
        RunFor(1s);
        EXPECT_EQ(FaceAt(-1), "yawn");
        RunFor(1100ms);
        EXPECT_EQ(Playing(SpineCharacterHandler::FaceTrackIndex), "idle");
    }
}

TEST_F(CharactersTest, ACharacterWithNoYawnStillRelaxes)
{
    LoadWorker("");
    FaceAt(2);
    RunFor(11s);
    EXPECT_EQ(FaceAt(0), "idle");
}

TEST_F(CharactersTest, AnAnimatorHearsOfStepsAndWorkload)
{
    LoadScene(R"(
- name: Worker
  AnimatorCharacterHandler: {_animator: .}
  Animator:
    _states: [{name: Idle}, {name: Working}, {name: Tired}]
    _transitions: [{from: Idle, to: Working, trigger: Next Frame}, {to: Tired, parameter: Workload, above: 1}])");
    Worker().OnNextFrameTrigger();
    EXPECT_EQ(Find<Engine::Animator>()->State(), "Working");
    Worker().SetWorkloadValue(2);
    EXPECT_EQ(Find<Engine::Animator>()->State(), "Tired");
}

TEST_F(CharactersTest, OnlyTheWantedMouthShowsOnceAnAnimationAsksForOne)
{
    LoadScene(R"([{name: Face, LeapSingHelper: {_mouths: [Shut, Open]}, children: [{name: Shut}, {name: Open}],
        Animator: {_states: [{name: Singing, tracks: [{object: Face, number: {0: 0, 1: 1, 2: 2, 3: 0}}]}]}}])");
    // Checks fall in the middle of each second. The number is an index into _mouths: 1 shows Open,
    // 2 is beyond the list and hides both, and 0 shows Shut, but only once the number has changed;
    // at first both stay as they were.
    RunFor(500ms);
    for (const auto& shown : {std::pair(true, true), {false, true}, {false, false}, {true, false}}) {
        EXPECT_EQ(std::pair(Object("Shut").IsActiveSelf(), Object("Open").IsActiveSelf()), shown);
        RunFor(1s);
    }
}

} // namespace
} // namespace Testing

/*
 * Plays the game at random through the driver until enough frames have passed. Each round draws
 * one antic by weight; those that touch the screen pick a point with `Aim` and act through a
 * `Finger`. The listener set up in the constructor audits purchases, feeds the diary and advances
 * `_frames`, which is what ends the play. Chance comes from the driver's dice, so adding, dropping
 * or reordering draws changes what a seed replays. `_thumb` is the one finger that stays down
 * between moves.
 */
#include "playtest/monkey/monkey.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/input/pointer_handler.hpp"
#include "engine/ui/viewport.hpp"
#include "playtest/driver.hpp"
#include "playtest/finger.hpp"
#include "playtest/monkey/routes.hpp"
#include "playtest/obstacles.hpp"
#include "playtest/target.hpp"

#include <algorithm>
#include <cmath>

namespace Playtest {

using namespace Engine;
using namespace std::chrono_literals;

namespace {

constexpr int SecondFinger = 1;
constexpr int Thumb = 2;
constexpr int FramesBetweenLooks = 30;
constexpr float LongestDrag = 900;
constexpr Seconds LongestAbsence = std::chrono::days(5);

} // namespace

// `_frameListener` is declared last in the class, so it subscribes once the audit and the diary
// exist, and is dropped before they are.
Monkey::Monkey(Driver& driver)
    : _driver(driver), _audit(driver), _frameListener(driver.OnFrameEnded().Subscribe([this] { AfterFrame(); }))
{}

void Monkey::Play(Seconds span)
{
    if (!_driver.IsRunning()) {
        _driver.Launch();
    }
    _driver.SetPaused(false);
    _diary.LookAround();
    // Counted from the frames already played, so a second call plays a full span again. A move
    // under way when the last frame passes is still finished.
    const std::int64_t lastFrame = _frames + std::llround(span.count() * Driver::FramesPerSecond);
    while (_frames < lastFrame) {
        DoAnything();
        RunFrames(0, 12);
    }
    // `MoveThumb` toggles, so with the thumb down this call lifts it before the walk to the menu.
    if (_thumb) {
        MoveThumb();
    }
    GoToMainMenu();
}

void Monkey::DoAnything()
{
    struct Antic {
        void (Monkey::*play)();
        int weight;
    };
    static constexpr Antic Antics[] = {
        {&Monkey::Tap, 360},      {&Monkey::DoubleTaps, 140}, {&Monkey::TapWithTwoFingers, 140}, {&Monkey::Drum, 70},
        {&Monkey::MoveThumb, 50}, {&Monkey::Drag, 50},        {&Monkey::TurnWheel, 30},          {&Monkey::Idle, 20},
        {&Monkey::Look, 8},       {&Monkey::Pause, 16},       {&Monkey::JumpClock, 12},          {&Monkey::Restart, 3},
        {&Monkey::GoToRoom, 20},  {&Monkey::GoToStreet, 10},  {&Monkey::GoToMainMenu, 4},
    };
    int total = 0;
    for (const Antic& antic : Antics) {
        total += antic.weight;
    }
    // The weights add up to 933, so the draw is 0 to 932. `isDrawn` takes weights off it until it
    // falls below zero: 400 becomes 40 at `Tap`, then -100 at `DoubleTaps`, which is played. As
    // the draw stays under the total, some entry always matches and the iterator can be
    // dereferenced.
    int draw = _driver.Dice().Range(0, total);
    const auto isDrawn = [&draw](const Antic& antic) { return (draw -= antic.weight) < 0; };
    auto play = std::ranges::find_if(Antics, isDrawn)->play;
    // A player in the middle of a cooking level or of the arcade's game mostly plays it to its end, or the monkey would
    // never see the prizes or the arcade's result.
    const bool headsAway = play == &Monkey::GoToRoom || play == &Monkey::GoToStreet || play == &Monkey::GoToMainMenu;
    if (headsAway && IsPlayingAGame() && !OneIn(8)) {
        play = &Monkey::Tap;
    }
    (this->*play)();
}

bool Monkey::IsPlayingAGame()
{
    // The arcade counts only while neither its start button nor its result is showing.
    return IsShowing(Target("CookingScreen")) ||
           (IsShowing(Target("MiniGameScreen")) && !IsShowing(Target("MiniGameScreen._startButton")) &&
            !IsShowing(Target("MiniGameResultScreen._canvas")));
}

void Monkey::Tap()
{
    Finger(_driver).TapAt(Aim("taps"));
}

// The second tap of a pair comes in the very frame of the first, or just after.
void Monkey::DoubleTaps()
{
    Finger finger(_driver);
    const Vec2 point = Aim("double-taps");
    // Two, four or six taps, so always whole pairs, all at one point even if the first tap changes
    // what lies there.
    for (int taps = 2 * _driver.Dice().Range(1, 4); taps > 0; --taps) {
        finger.Send(PointerPhase::Down, point);
        finger.Send(PointerPhase::Up, point);
        RunFrames(0, 3);
    }
}

void Monkey::Drum()
{
    const Vec2 point = Aim("drums on");
    for (int taps = _driver.Dice().Range(10, 40); taps > 0; --taps) {
        Finger(_driver).TapAt(point);
        RunFrames(0, 3);
    }
}

void Monkey::TapWithTwoFingers()
{
    const Vec2 first = Aim("puts one finger on");
    const Vec2 second = Aim("and another on");
    // Both fingers go down before either comes up, and each pass ends with exactly one frame, so
    // the presses overlap for at least that long.
    for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
        Finger(_driver).Send(phase, first);
        RunFrames(0, 1);
        Finger(_driver, SecondFinger).Send(phase, second);
        RunFrames(1, 1);
    }
}

void Monkey::MoveThumb()
{
    Finger thumb(_driver, Thumb);
    // The exchange empties `_thumb` as it reads it, so calls alternate between resting and
    // lifting. The lift is sent to the point of the press.
    if (const auto point = std::exchange(_thumb, std::nullopt)) {
        Log::Info("The monkey lifts its thumb");
        thumb.Send(OneIn(4) ? PointerPhase::Cancel : PointerPhase::Up, *point);
    } else {
        _thumb = Aim("rests its thumb on");
        thumb.Send(PointerPhase::Down, *_thumb);
    }
    _driver.RunFrame();
}

void Monkey::Drag()
{
    const Vec2 from = Aim("drags");
    const Vec2 offset = PointIn({Vec2(-LongestDrag), Vec2(2 * LongestDrag)});
    Finger(_driver).Drag(from, offset, OneIn(2) ? 200ms : 0ms);
}

void Monkey::TurnWheel()
{
    const Vec2 point = Aim("turns the wheel over");
    Finger(_driver).TurnWheel(point, {0, _driver.Dice().Range(-8.0F, 8.0F)});
}

void Monkey::Idle()
{
    RunFrames(0, 3 * Driver::FramesPerSecond);
}

void Monkey::Look()
{
    _driver.RunFrame(Drawing::Draw);
}

// Seconds, minutes, hours and days are about equally likely.
void Monkey::JumpClock()
{
    // The exponent is drawn evenly, not the length: 0 gives 1 s, 0.5 about 657 s, and 1 the full
    // 432000 s.
    const double length = std::pow(LongestAbsence.count(), _driver.Dice().Range(0.0F, 1.0F));
    const Seconds jump(OneIn(5) ? -length : length);
    Log::Info("The monkey moves the clock by {:.0f} s", jump.count());
    _driver.Clock().now += ToTimeSpan(jump);
    _diary.Note("clock-jump");
}

void Monkey::Pause()
{
    Log::Info("The monkey pauses the game");
    _diary.Note("pause");
    _driver.SetPaused(true);
    RunFrames(0, 10 * Driver::FramesPerSecond);
    if (OneIn(2)) {
        JumpClock();
    }
    if (OneIn(16)) {
        Restart();
    } else {
        _driver.SetPaused(false);
    }
}

void Monkey::Restart()
{
    const bool kills = OneIn(2);
    Log::Info("The monkey {} the game", kills ? "kills" : "quits");
    _diary.Note(kills ? "kill" : "quit");
    kills ? _driver.Kill() : _driver.Quit();
    // Forgotten rather than lifted, or a later `MoveThumb` would lift a finger that the new run
    // never saw pressed.
    _thumb.reset();
    // The clock moves between the exit and the launch, so the jump is the time spent away.
    JumpClock();
    _driver.Launch();
    if (OneIn(4)) {
        RunFrames(0, 6 * Driver::FramesPerSecond);
        Restart();
    }
}

void Monkey::GoToRoom()
{
    Log::Info("The monkey heads for the room");
    GoTo(_driver, Place::Room);
}

void Monkey::GoToStreet()
{
    Log::Info("The monkey heads for the street");
    GoTo(_driver, Place::Street);
}

void Monkey::GoToMainMenu()
{
    Log::Info("The monkey heads for the main menu");
    GoTo(_driver, Place::MainMenu);
}

void Monkey::AfterFrame()
{
    // Checking on each frame keeps a fall in money and its delivery from being mixed up with those
    // of later frames.
    _diary.Note(_audit.Check());
    if (++_frames % FramesBetweenLooks == 0) {
        _diary.LookAround();
    }
}

// Both ends count: `Range` leaves out its upper end, hence the + 1, and (0, 3) runs 0, 1, 2 or 3
// frames.
void Monkey::RunFrames(int fewest, int most)
{
    for (int frames = _driver.Dice().Range(fewest, most + 1); frames > 0; --frames) {
        _driver.RunFrame();
    }
}

bool Monkey::OneIn(int times)
{
    return _driver.Dice().Range(0, times) == 0;
}

// The braces evaluate x before y, so the two draws keep their order with any compiler.
Vec2 Monkey::PointIn(const Rect& area)
{
    return area.position + area.size * Vec2{_driver.Dice().Range(0.0F, 1.0F), _driver.Dice().Range(0.0F, 1.0F)};
}

// Mostly at a control that the press would reach, now and then at a covered one or at nothing, and now and then at a
// way aside that a scroll view has out of sight, which it scrolls to first. The way back is mostly passed over, or no
// visit would last.
Vec2 Monkey::Aim(std::string_view move)
{
    const Rect canvas{.size = Runtime::Get<Viewport>().Size()};
    auto controls = Runtime::Get<SceneManager>().FindAll<PointerHandler>();
    std::erase_if(controls, [](const auto& control) { return !control->IsActiveAndEnabled(); });

    // Settled once for the whole aim: five times in six, only a control that the press would reach
    // will do.
    const bool minds = !OneIn(6);
    // A drawn control leaves the list, so none is tried twice and the loop ends. Before each draw
    // there is one chance in 40 of giving up for a random point on the canvas.
    while (!controls.empty() && !OneIn(40)) {
        const auto drawn = controls.begin() + _driver.Dice().Range(0, static_cast<int>(controls.size()));
        const SceneObject& control = (*drawn)->Object();
        controls.erase(drawn);
        const Vec2 point = PointIn(control.Transform().WorldBounds());
        if (!canvas.Contains(point) && (LeadsAside(control) || LiesFarAlongTheStreet(control)) && OneIn(8)) {
            // As a player who knows the way swipes along the street to the dressing room, the arcade or the fair, and
            // goes in: as often as when it is in view.
            ScrollIntoView(control);
            // Scrolling moves the control, so its point is drawn afresh. If that one cannot be
            // reached, the old point is still off the canvas and the next control gets its turn.
            const Vec2 there = PointIn(control.Transform().WorldBounds());
            if (canvas.Contains(there) && IsReachableAt(control, there)) {
                Log::Info("The monkey swipes to {} and {} it", PathOf(control), move);
                return there;
            }
        }
        if (canvas.Contains(point) && (!minds || IsReachableAt(control, point)) && (OneIn(8) || !LeadsBack(control))) {
            Log::Info("The monkey {} {}", move, PathOf(control));
            return point;
        }
    }
    const Vec2 point = PointIn(canvas);
    Log::Info("The monkey {} {:.0f},{:.0f}", move, point.x, point.y);
    return point;
}

} // namespace Playtest

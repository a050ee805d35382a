#pragma once

#include "engine/core/math/geometry.hpp"
#include "engine/core/subscription.hpp"
#include "engine/core/time/duration.hpp"
#include "playtest/monkey/diary.hpp"

namespace Playtest {

class Driver;

/// A player with no manners. It presses whatever is on screen without waiting for anything to finish, and leaves,
/// restarts and kills the game at any moment. Its moves follow from the driver's seed, and each is logged.
class Monkey final {
public:
    explicit Monkey(Driver& driver);

    /// Plays for about that long and ends in the main menu. Throws at a dead end, at a purchase that is not saved
    /// whole, and at whatever makes the driver throw.
    void Play(Engine::Seconds span);

    const Diary& GetDiary() const { return _diary; }

private:
    void Tap();
    void DoubleTaps();
    void Drum();
    void TapWithTwoFingers();
    void MoveThumb();
    void Drag();
    void TurnWheel();
    void Idle();
    void Look();
    void JumpClock();
    void Pause();
    void Restart();
    void GoToRoom();
    void GoToStreet();
    void GoToMainMenu();

    void DoAnything();
    void AfterFrame();
    void RunFrames(int fewest, int most);
    bool OneIn(int times);
    /// Whether a cooking level or the arcade's game is under way.
    static bool IsPlayingAGame();
    Engine::Vec2 PointIn(const Engine::Rect& area);
    Engine::Vec2 Aim(std::string_view move);

    Driver& _driver;
    PurchaseAudit _audit;
    Diary _diary;
    std::int64_t _frames = 0;
    /// A finger that stays down while the others go on.
    std::optional<Engine::Vec2> _thumb;
    Engine::Subscription _frameListener;
};

} // namespace Playtest

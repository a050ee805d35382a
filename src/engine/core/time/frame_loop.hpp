#pragma once

#include "engine/core/listener_list.hpp"
#include "engine/core/time/duration.hpp"

#include <array>
#include <cstdint>

namespace Engine {

/// The steps of a frame, in their order.
enum class Phase { Input, FixedUpdate, Update, Tasks, LateUpdate, Destruction, Layout, Draw, Commit };

enum class Drawing { Skip, Draw };

/// Runs frames and keeps their time. It reads no clock: whoever drives it says how much time has passed, so a scripted
/// run replays exactly. What a callback throws is reported, and the frame goes on.
class FrameLoop final {
public:
    static constexpr TimeSpan FixedStep = std::chrono::milliseconds(20);

    /// A longer frame counts as this long in game time, so that a stall does not make the world leap.
    static constexpr TimeSpan LongestStep = std::chrono::milliseconds(250);

    struct Times {
        std::uint64_t frame = 0;
        TimeSpan game{0};
        TimeSpan real{0};
        TimeSpan gameDelta{0};
        TimeSpan realDelta{0};
    };

    /// Calls back in that phase of every frame, in the order of subscription.
    Subscription On(Phase phase, std::function<void()> callback);

    void RunFrame(TimeSpan elapsed, Drawing drawing);

    /// Runs one phase outside a frame, with no time passing.
    void Run(Phase phase);

    const Times& GetTimes() const { return _times; }
    double TimeScale() const { return _timeScale; }
    void SetTimeScale(double scale);

private:
    void Advance(TimeSpan elapsed);

    std::array<ListenerList<>, static_cast<std::size_t>(Phase::Commit) + 1> _phases;
    Times _times;
    TimeSpan _unsteppedTime{0};
    double _timeScale = 1.0;
};

} // namespace Engine

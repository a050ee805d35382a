#pragma once

#include "pace/record.hpp"
#include "playtest/driver.hpp"

#include <optional>

namespace Quorbel::Rerudar {
class Balancer;
class IBusService;
} // namespace Quorbel::Rerudar

namespace Pace {

struct PlayerOptions {
    /// How long to play for, in all; the run also ends with the last room built.
    Engine::Seconds playTime{14 * 60 * 60};
    Engine::Seconds session{20 * 60};
    /// From the start of one session to that of the next: three a day.
    Engine::Seconds sessionEvery{8 * 60 * 60};
    std::uint64_t seed = 1;
    /// Prints each step to standard error, with the play time.
    bool trace = false;
};

/// A player who buys sensibly, through the game's own buttons. In a room it taps five times a second, and every so
/// often buys the cheapest prop or tap level it can afford, and the boosters that repay their price. On the street it
/// clears the next plot and builds on it, buying the currency that this needs in the bank when that gets it there at
/// once. It stays in the room that earns the currency it needs next. Between sessions the game is closed.
class Player final {
public:
    explicit Player(PlayerOptions options);

    /// Plays from a new save until the play time is over or every room stands.
    Record Play();

private:
    /// What the player is saving for: an amount of one currency.
    struct Goal {
        std::string currency;
        float amount = 0;
    };

    void Session();
    void Run(const std::string& line);
    void Settle();
    Quorbel::Rerudar::IBusService& Bus();

    // On the street.
    void ToStreet();
    void WorkStreet();
    bool BuildOnClearedPlot();
    bool ClearNextPlot();
    bool BuyInBank(const Goal& goal);
    void EnterRoom(const std::string& room);

    // In a room.
    void TapFor(Engine::Seconds span);
    void Shop();
    void BuyProps(float reserve);
    void BuyBoosters();
    float Reserve() const;

    void Observe();
    Moment Now();
    bool AllBuilt() const;
    std::vector<std::string> BuiltRooms() const;
    const Quorbel::Rerudar::Balancer& RoomOf(const std::string& room) const;
    std::string BestRoom();
    void Pay(const std::string& currency, float amount) { _record.spent[currency] += amount; }

    PlayerOptions _options;
    Playtest::Driver _driver;
    Record _record = NewRecord();
    Engine::Instant _start;
    Engine::Seconds _played{0};
    Engine::Instant _sessionStart;
    int _sessions = 0;
    std::string _room;
    std::optional<Goal> _goal;
    Engine::Seconds _nextSample{0};
};

} // namespace Pace

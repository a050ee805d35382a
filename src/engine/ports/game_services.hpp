#pragma once

#include "engine/async/task.hpp"
#include "engine/core/subscription.hpp"
#include "engine/core/time/date_time.hpp"
#include "engine/serialization/fields.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AuthStatus { NotAvailable, Authenticating, Authenticated };
ENGINE_ENUM(AuthStatus, NotAvailable, Authenticating, Authenticated)

struct AuthStatusChange {
    AuthStatus status = AuthStatus::NotAvailable;
    /// The local player's display name.
    std::optional<std::string> player;
    std::optional<std::string> error;
};

/// Which of a board's scores count: those reported on the player's current day, or all of them.
enum class LeaderboardTimeScope { Today, AllTime };
ENGINE_ENUM(LeaderboardTimeScope, Today, AllTime)

struct Leaderboard {
    std::string id;
};

struct LeaderboardList {
    std::vector<Leaderboard> boards;
    /// Set when the list could not be had; the list is then empty.
    std::optional<std::string> error;
};

struct LeaderboardScore {
    std::string playerName;
    std::int64_t value = 0;
    /// From 1, the best.
    std::int64_t rank = 0;
    /// When the player last reported a score to the board, by their own clock.
    DateTime lastReported;
};

struct LeaderboardScores {
    /// The best first.
    std::vector<LeaderboardScore> top;
    /// The local player's own score in the scope, whether or not it is among the top.
    std::optional<LeaderboardScore> local;
    std::optional<std::string> error;
};

struct ScoreReport {
    bool success = false;
    std::string error;
};

/// The player's account with the platform, and the cloud storage that comes with it. An answer arrives in a later
/// frame, never inside the call that asked for it, and may not arrive at all: whoever depends on one sets a time limit.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsSignedIn() const = 0;
    /// The signed-in player's display name; empty while signed out.
    virtual std::string PlayerName() const = 0;

    /// Is answered by one status change, whether it succeeds or not.
    virtual void RequestSignIn() = 0;
    virtual Subscription OnAuthStatusChange(std::function<void(const AuthStatusChange&)> listener) = 0;

    /// Brings the device's view of the cloud up to date. False when signed out, or when the cloud cannot be reached.
    virtual Task<bool> Synchronise() = 0;

    /// Throws when the storage cannot be read, which is not the same as holding nothing.
    virtual std::optional<std::string> ReadCloud(std::string_view key) const = 0;
    virtual void WriteCloud(std::string_view key, std::string text) = 0;

    // The leaderboards. Each refuses with an error while the player is not signed in.
    virtual Task<LeaderboardList> LoadLeaderboards() = 0;
    /// At most `size` of the best scores in the scope.
    virtual Task<LeaderboardScores> LoadTopScores(std::string boardId, LeaderboardTimeScope scope, int size) = 0;
    /// A board keeps each player's best.
    virtual Task<ScoreReport> ReportScore(std::string boardId, std::int64_t score) = 0;
};

} // namespace Engine

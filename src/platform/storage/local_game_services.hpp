#pragma once

#include "engine/core/listener_list.hpp"
#include "engine/core/time/duration.hpp"
#include "engine/ports/game_services.hpp"
#include "platform/storage/sqlite_database.hpp"

namespace Platform {

/// Game services with no server: the player is whoever sits at this machine, and the cloud and the leaderboards are a
/// SQLite file. Several installations may share its folder, as several devices share an account. A board holds only
/// the scores that were reported to it, and it exists once one has been. When the file cannot be opened the services
/// are not available, and the game does without. A write that fails is logged once until one succeeds again.
class LocalGameServices final : public Engine::IGameServices {
public:
    static constexpr std::string_view FileName = "game_services.sqlite";

    /// The ways in which real services let a game down. They may change at any time.
    struct Switches {
        bool refusesSignIn = false;
        bool cloudUnreachable = false;
        /// Answers are held back for as long as this is set.
        bool silent = false;
        /// The real time that an answer takes. It is never less than a frame.
        Engine::Seconds delay{0};
    };

    LocalGameServices(const std::string& folder, std::string playerName);

    Switches& GetSwitches() { return _switches; }
    void SignOut() { _isSignedIn = false; }

    bool IsAvailable() const override { return _database != nullptr; }
    bool IsSignedIn() const override { return _isSignedIn; }
    std::string PlayerName() const override { return _isSignedIn ? _playerName : std::string(); }
    void RequestSignIn() override;
    Engine::Subscription OnAuthStatusChange(std::function<void(const Engine::AuthStatusChange&)> listener) override;
    Engine::Task<bool> Synchronise() override;
    std::optional<std::string> ReadCloud(std::string_view key) const override;
    void WriteCloud(std::string_view key, std::string text) override;

    Engine::Task<Engine::LeaderboardList> LoadLeaderboards() override;
    Engine::Task<Engine::LeaderboardScores> LoadTopScores(std::string boardId, Engine::LeaderboardTimeScope scope,
                                                          int size) override;
    Engine::Task<Engine::ScoreReport> ReportScore(std::string boardId, std::int64_t score) override;

private:
    /// Why the boards cannot be used now; empty when they can.
    std::optional<std::string> BoardsRefusal() const;
    Engine::Task<> AnswerSignIn();
    Engine::Task<> TimeToAnswer();
    SqliteDatabase& Database() const;

    std::unique_ptr<SqliteDatabase> _database;
    std::string _playerName;
    Switches _switches;
    bool _isSignedIn = false;
    /// Whether the last write to the cloud failed; only the first of a run of failures is logged.
    bool _isCloudFailing = false;
    Engine::ListenerList<std::function<void(const Engine::AuthStatusChange&)>> _authListeners;
};

} // namespace Platform

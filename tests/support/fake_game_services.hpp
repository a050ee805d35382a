#pragma once

#include "engine/core/listener_list.hpp"
#include "engine/core/time/duration.hpp"
#include "engine/ports/game_services.hpp"

#include <map>
#include <utility>
#include <vector>

namespace Testing {

/// Game services in memory, with everything about them open to the test.
class FakeGameServices final : public Engine::IGameServices {
public:
    bool available = true;
    bool signedIn = false;
    bool acceptsSignIn = true;
    bool cloudReachable = true;
    /// When cleared, writes are dropped without a word, as a storage that fails to commit may do.
    bool cloudWritable = true;
    /// Answers are held back for as long as this is set.
    bool silent = false;
    Engine::Seconds delay{0};

    std::map<std::string, std::string, std::less<>> cloud;
    /// What each board answers, by its id and scope; a board is listed once it has an answer.
    std::map<std::string, std::map<Engine::LeaderboardTimeScope, Engine::LeaderboardScores>, std::less<>> boards;
    std::vector<std::pair<std::string, std::int64_t>> reports;
    int signInRequests = 0;
    int cloudWrites = 0;

    bool IsAvailable() const override { return available; }
    bool IsSignedIn() const override { return signedIn; }
    std::string PlayerName() const override { return signedIn ? "Tester" : ""; }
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
    Engine::Task<> AnswerSignIn();
    Engine::Task<> TimeToAnswer();

    Engine::ListenerList<std::function<void(const Engine::AuthStatusChange&)>> _listeners;
};

} // namespace Testing

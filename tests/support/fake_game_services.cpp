/*
 * Answers game service calls from public fields that a test sets. The coroutines first await
 * TimeToAnswer and read those fields only afterwards, so a change made while a call is pending
 * still shapes its answer. ReadCloud and WriteCloud act at once, without that wait.
 */
#include "support/fake_game_services.hpp"

#include "engine/async/wait.hpp"

#include <utility>

namespace Testing {

using namespace Engine;

void FakeGameServices::RequestSignIn()
{
    ++signInRequests;
    // Nobody awaits this task; the outcome reaches callers through the listeners.
    AnswerSignIn().Forget();
}

Subscription FakeGameServices::OnAuthStatusChange(std::function<void(const AuthStatusChange&)> listener)
{
    return _listeners.Add(std::move(listener));
}

Task<bool> FakeGameServices::Synchronise()
{
    co_await TimeToAnswer();
    co_return signedIn&& cloudReachable;
}

std::optional<std::string> FakeGameServices::ReadCloud(std::string_view key) const
{
    const auto found = cloud.find(key);
    return found == cloud.end() ? std::nullopt : std::optional(found->second);
}

void FakeGameServices::WriteCloud(std::string_view key, std::string text)
{
    // Counts attempts, so a write that is dropped below is included.
    ++cloudWrites;
    if (cloudWritable) {
        cloud[std::string(key)] = std::move(text);
    }
}

Task<LeaderboardList> FakeGameServices::LoadLeaderboards()
{
    co_await TimeToAnswer();
    if (!signedIn) {
        co_return LeaderboardList{.error = "Signed out"};
    }
    LeaderboardList list;
    for (const auto& [id, scopes] : boards) {
        list.boards.push_back({.id = id});
    }
    co_return list;
}

Task<LeaderboardScores> FakeGameServices::LoadTopScores(std::string boardId, LeaderboardTimeScope scope, int size)
{
    co_await TimeToAnswer();
    const auto found = boards.find(boardId);
    if (!signedIn || found == boards.end()) {
        co_return LeaderboardScores{.error = "No such board"};
    }
    // Works on a copy, so cutting it to size leaves the board whole. A scope that has no scores
    // yet gives an empty result.
    LeaderboardScores scores = found->second[scope];
    if (std::cmp_greater(scores.top.size(), size)) {
        scores.top.resize(static_cast<std::size_t>(size));
    }
    co_return scores;
}

Task<ScoreReport> FakeGameServices::ReportScore(std::string boardId, std::int64_t score)
{
    co_await TimeToAnswer();
    if (!signedIn) {
        co_return ScoreReport{.error = "Signed out"};
    }
    reports.emplace_back(std::move(boardId), score);
    co_return ScoreReport{.success = true};
}

Task<> FakeGameServices::AnswerSignIn()
{
    co_await TimeToAnswer();
    // A refusal also signs out a player who was signed in before.
    signedIn = acceptsSignIn;
    _listeners.Notify(signedIn ? AuthStatusChange{.status = AuthStatus::Authenticated, .player = "Tester"}
                               : AuthStatusChange{.error = "Refused"});
}

Task<> FakeGameServices::TimeToAnswer()
{
    co_await DelayRealTime(delay);
    // Silence is looked at after the delay, so lifting it early does not shorten the delay.
    co_await WaitUntil([this] { return !silent; });
}

} // namespace Testing

/*
 * Plays the part of online game services, with sign-in, a cloud copy and leaderboards, on top of a
 * local SQLite database. Answers are held back by TimeToAnswer, and the switches can delay,
 * silence or refuse them as a real network might. A sign-in has to succeed before the leaderboards
 * answer with anything but a refusal. Without a database the object still exists, and Database
 * throws the same error type as a failed query, so one catch covers both.
 */
#include "platform/storage/local_game_services.hpp"

#include "engine/async/wait.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time/time.hpp"

#include <charconv>
#include <limits>
#include <utility>

namespace Platform {

using namespace Engine;

namespace {

// As in the preferences, a table of another shape, such as one that could hold two copies, counts as damage.
constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS cloud (key TEXT PRIMARY KEY, text TEXT NOT NULL) WITHOUT ROWID;
    SELECT key, text FROM cloud LIMIT 0;
    INSERT INTO cloud SELECT '', '' WHERE 0 ON CONFLICT (key) DO NOTHING;
    CREATE TABLE IF NOT EXISTS scores (
        board TEXT NOT NULL, player TEXT NOT NULL, day INTEGER NOT NULL, value INTEGER NOT NULL,
        reported INTEGER NOT NULL, offset INTEGER NOT NULL, PRIMARY KEY (board, player, day)) WITHOUT ROWID;
    SELECT board, player, day, value, reported, offset FROM scores LIMIT 0;
    INSERT INTO scores SELECT '', '', 0, 0, 0, 0 WHERE 0 ON CONFLICT (board, player, day) DO NOTHING)";

// A player's best in the scope, with the last report of any day. A day of the minimum number counts all days.
constexpr const char* BestScores = R"(
    SELECT player, MAX(value), (SELECT reported || ' ' || offset FROM scores AS last
                                WHERE last.board = scores.board AND last.player = scores.player
                                ORDER BY reported DESC LIMIT 1)
    FROM scores WHERE board = ? AND day >= ? AND day <= ?
    GROUP BY player ORDER BY MAX(value) DESC, player)";

// Text that does not start with a number leaves the result at 0.
std::int64_t ToNumber(std::string_view text)
{
    std::int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// The text is the two numbers that `BestScores` joins.
DateTime ToDateTime(std::string_view text)
{
    const std::size_t space = text.find(' ');
    const Instant instant(TimeSpan(ToNumber(text.substr(0, space))));
    return DateTime::Local(instant, std::chrono::minutes(ToNumber(text.substr(space + 1))));
}

// Query parameters are passed as text; the INTEGER columns turn them back into numbers when they
// are stored or compared.
std::string DayNumber(const DateTime& moment)
{
    return std::to_string(moment.Day().time_since_epoch().count());
}

std::unique_ptr<SqliteDatabase> OpenIn(const std::string& folder)
{
    // A database that cannot be opened is logged and becomes null, so that constructing the
    // services does not fail.
    try {
        return std::make_unique<SqliteDatabase>(fmt::format("{}/{}", folder, LocalGameServices::FileName),
                                                SqliteDatabase::Access::Shared, Schema);
    } catch (const std::runtime_error& error) {
        Log::Error("Game services are not available: {}", error.what());
        return nullptr;
    }
}

} // namespace

LocalGameServices::LocalGameServices(const std::string& folder, std::string playerName)
    : _database(OpenIn(folder)), _playerName(std::move(playerName))
{}

void LocalGameServices::RequestSignIn()
{
    // The caller gets no result from here; the answer goes to the listeners of OnAuthStatusChange.
    AnswerSignIn().Forget();
}

Subscription LocalGameServices::OnAuthStatusChange(std::function<void(const AuthStatusChange&)> listener)
{
    return _authListeners.Add(std::move(listener));
}

Task<bool> LocalGameServices::Synchronise()
{
    co_await TimeToAnswer();
    // Read after the wait, so a switch that changes in the meantime still counts.
    co_return _isSignedIn && !_switches.cloudUnreachable;
}

// The key is the primary key, so there is at most one row. A missing key gives nullopt, which
// differs from a stored empty text. Database errors pass through to the caller, unlike in
// WriteCloud.
std::optional<std::string> LocalGameServices::ReadCloud(std::string_view key) const
{
    const auto rows = Database().Run("SELECT text FROM cloud WHERE key = ?", {key});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

void LocalGameServices::WriteCloud(std::string_view key, std::string text)
{
    try {
        Database().Run("INSERT OR REPLACE INTO cloud VALUES (?, ?)", {key, text});
        // The exchange clears the flag and tells whether it was set, so the recovery is logged
        // once after a run of failures.
        if (std::exchange(_isCloudFailing, false)) {
            Log::Info("The cloud copy is written again");
        }
    } catch (const SqliteError& error) {
        // Each save uploads the whole copy again, so a full disk would repeat this with every one.
        if (!std::exchange(_isCloudFailing, true)) {
            Log::Error("The cloud copy was not written, and a later save will try again: {}", error.what());
        }
    }
}

Task<LeaderboardList> LocalGameServices::LoadLeaderboards()
{
    co_await TimeToAnswer();
    if (auto refusal = BoardsRefusal()) {
        co_return LeaderboardList{.error = std::move(refusal)};
    }
    LeaderboardList list;
    try {
        // Boards have no table of their own: one appears in the list once a score has been
        // reported for it.
        for (const auto& row : Database().Run("SELECT DISTINCT board FROM scores ORDER BY board")) {
            list.boards.push_back({.id = row[0]});
        }
    } catch (const SqliteError& error) {
        // A failed query answers with the error alone, without a partial list.
        co_return LeaderboardList{.error = error.what()};
    }
    co_return list;
}

// The board's name is taken by value, because the coroutine is still using it after its first
// wait, when the caller's own string may be gone.
Task<LeaderboardScores> LocalGameServices::LoadTopScores(std::string boardId, LeaderboardTimeScope scope, int size)
{
    co_await TimeToAnswer();
    if (auto refusal = BoardsRefusal()) {
        co_return LeaderboardScores{.error = std::move(refusal)};
    }
    const bool isToday = scope == LeaderboardTimeScope::Today;
    // Taken after the wait, so a request that spans midnight uses the day on which it is answered.
    const std::string today = DayNumber(Time::Now());
    // A scope other than Today starts at the smallest number and so takes in all days up to today.
    const std::string first = isToday ? today : std::to_string(std::numeric_limits<std::int64_t>::min());
    LeaderboardScores scores;
    try {
        std::int64_t rank = 0;
        // The loop goes on past the wanted size to find the local player. With a size of 3 and the
        // player in seventh place, top holds three scores and local holds rank 7. Equal scores get
        // different ranks, in the order of the names.
        for (const auto& row : Database().Run(BestScores, {boardId, first, today})) {
            LeaderboardScore score{
                .playerName = row[0], .value = ToNumber(row[1]), .rank = ++rank, .lastReported = ToDateTime(row[2])};
            if (score.playerName == _playerName) {
                // This copy has to come before the score is moved into the list below.
                scores.local = score;
            }
            if (rank <= size) {
                scores.top.push_back(std::move(score));
            }
        }
    } catch (const SqliteError& error) {
        co_return LeaderboardScores{.error = error.what()};
    }
    co_return scores;
}

Task<ScoreReport> LocalGameServices::ReportScore(std::string boardId, std::int64_t score)
{
    // Stored when sent, as a server takes it on arrival, so a load that follows finds it; only the answer waits.
    ScoreReport report{.success = true};
    // Checked before the wait, unlike in the loads: what counts is the state when the score is
    // sent.
    if (auto refusal = BoardsRefusal()) {
        report = {.error = std::move(*refusal)};
    } else {
        const DateTime now = Time::Now();
        try {
            // There is one row for each board, player and day. If today's row holds 120 and 90 is
            // reported, the value stays 120 but the time and offset become those of the new
            // report, so the last report can be later than the best one.
            Database().Run(R"(
                INSERT INTO scores VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (board, player, day)
                DO UPDATE SET value = MAX(value, excluded.value), reported = excluded.reported,
                              offset = excluded.offset)",
                           {boardId, _playerName, DayNumber(now), std::to_string(score),
                            std::to_string(now.ToInstant().time_since_epoch().count()),
                            std::to_string(now.Offset().count())});
        } catch (const SqliteError& error) {
            report = {.error = error.what()};
        }
    }
    // Refusals and errors wait as well, so they arrive no sooner than a success.
    co_await TimeToAnswer();
    co_return report;
}

// Gives the reason why the leaderboards do not answer, or nothing if they do. A player who signed
// in earlier is still refused once a switch cuts the services off.
std::optional<std::string> LocalGameServices::BoardsRefusal() const
{
    if (!_isSignedIn) {
        return "The player is not signed in";
    }
    if (_switches.refusesSignIn || _switches.cloudUnreachable) {
        return "The game services cannot be reached";
    }
    return std::nullopt;
}

Task<> LocalGameServices::AnswerSignIn()
{
    co_await TimeToAnswer();
    // Assigned afresh with each answer, so a refused attempt also ends an earlier sign-in. It is
    // set before the listeners are told, so that one which reports a score at once is not refused.
    _isSignedIn = IsAvailable() && !_switches.refusesSignIn;
    _authListeners.Notify(_isSignedIn ? AuthStatusChange{.status = AuthStatus::Authenticated, .player = _playerName}
                                      : AuthStatusChange{.error = "The sign-in was refused"});
}

// Waits for the set delay, and then for as long as the services are switched to silent. A request
// made during silence is not lost; it goes on once the switch is turned off.
Task<> LocalGameServices::TimeToAnswer()
{
    co_await DelayRealTime(_switches.delay);
    co_await WaitUntil([this] { return !_switches.silent; });
}

SqliteDatabase& LocalGameServices::Database() const
{
    if (!_database) {
        throw SqliteError(SqliteError::Cause::Other, "Game services are not available");
    }
    return *_database;
}

} // namespace Platform

#include "platform/storage/local_game_services.hpp"

#include "engine/async/wait.hpp"
#include "engine/core/log.hpp"

namespace Platform {

using namespace Engine;

namespace {

// As in the preferences, a table of another shape, such as one that could hold two copies, counts as damage.
constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS cloud (key TEXT PRIMARY KEY, text TEXT NOT NULL) WITHOUT ROWID;
    SELECT key, text FROM cloud LIMIT 0;
    INSERT INTO cloud SELECT '', '' WHERE 0 ON CONFLICT (key) DO NOTHING)";

std::unique_ptr<SqliteDatabase> OpenIn(const std::string& folder)
{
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
    AnswerSignIn().Forget();
}

Subscription LocalGameServices::OnAuthStatusChange(std::function<void(const AuthStatusChange&)> listener)
{
    return _authListeners.Add(std::move(listener));
}

Task<bool> LocalGameServices::Synchronise()
{
    co_await TimeToAnswer();
    co_return _isSignedIn && !_switches.cloudUnreachable;
}

std::optional<std::string> LocalGameServices::ReadCloud(std::string_view key) const
{
    const auto rows = Database().Run("SELECT text FROM cloud WHERE key = ?", {key});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

void LocalGameServices::WriteCloud(std::string_view key, std::string text)
{
    try {
        Database().Run("INSERT OR REPLACE INTO cloud VALUES (?, ?)", {key, text});
    } catch (const SqliteError& error) {
        Log::Error("The cloud copy was not written: {}", error.what());
    }
}

Task<> LocalGameServices::AnswerSignIn()
{
    co_await TimeToAnswer();
    _isSignedIn = IsAvailable() && !_switches.refusesSignIn;
    _authListeners.Notify(_isSignedIn ? AuthStatusChange{.status = AuthStatus::Authenticated, .player = _playerName}
                                      : AuthStatusChange{.error = "The sign-in was refused"});
}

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

/*
 * Serves preferences from memory and writes changes to SQLite on `Commit`. `Write` and `Erase`
 * only collect changes in `_pending`, which `Read` consults before `_committed`. `StorePending`
 * moves them to `_committed` once the transaction has succeeded, so a failed commit keeps them for
 * the next one.
 */
#include "platform/storage/sqlite_preferences.hpp"

#include "engine/core/log.hpp"

namespace Platform {
namespace {

// The two queries make a table of another shape count as damage: other columns, or a key that does not keep one row
// a key, which every commit would then fail on. Neither reads or writes a row.
constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, text TEXT NOT NULL) WITHOUT ROWID;
    SELECT key, text FROM preferences LIMIT 0;
    INSERT INTO preferences SELECT '', '' WHERE 0 ON CONFLICT (key) DO NOTHING)";

// Only `InUse` is reworded for the player; other causes pass through unchanged.
SqliteDatabase OpenIn(const std::string& folder)
{
    try {
        return {fmt::format("{}/{}", folder, SqlitePreferences::FileName), SqliteDatabase::Access::Exclusive, Schema};
    } catch (const SqliteError& error) {
        if (error.GetCause() != SqliteError::Cause::InUse) {
            throw;
        }
        throw std::runtime_error(
            fmt::format("The game is already running: another copy is using the saves in {}. Close it first.", folder));
    }
}

} // namespace

SqlitePreferences::SqlitePreferences(const std::string& folder) : _database(OpenIn(folder))
{
    for (SqliteDatabase::Row& row : _database.Run("SELECT key, text FROM preferences")) {
        _committed.emplace(std::move(row[0]), std::move(row[1]));
    }
}

std::optional<std::string> SqlitePreferences::Read(std::string_view key) const
{
    const auto found = _pending.find(key);
    // A pending erasure is an entry without text, so it hides the committed value and reads as
    // absent.
    return found == _pending.end() ? ReadCommitted(key) : found->second;
}

std::optional<std::string> SqlitePreferences::ReadCommitted(std::string_view key) const
{
    const auto found = _committed.find(key);
    return found == _committed.end() ? std::nullopt : std::optional(found->second);
}

// Text equal to the committed one adds nothing, but a pending entry is replaced without that
// comparison. With "5" committed, writing "5" leaves nothing to store, while writing "6" and then
// "5" leaves "5" pending.
void SqlitePreferences::Write(std::string_view key, std::string text)
{
    // Compared in place, without a copy: a tap writes the balance every time.
    if (const auto pending = _pending.find(key); pending != _pending.end()) {
        pending->second = std::move(text);
    } else if (const auto committed = _committed.find(key);
               committed == _committed.end() || committed->second != text) {
        _pending.emplace(std::string(key), std::move(text));
    }
}

void SqlitePreferences::Erase(std::string_view key)
{
    // A key that already reads as absent needs no entry. One that was only pending still gets a
    // DELETE, which then matches no row.
    if (Read(key)) {
        _pending.insert_or_assign(std::string(key), std::nullopt);
    }
}

void SqlitePreferences::Commit()
{
    // Without changes no transaction is begun.
    if (_pending.empty()) {
        return;
    }
    try {
        StorePending();
        // The flag changes only when the outcome does, so a run of failures gives one error and
        // one notice of recovery.
        if (std::exchange(_isFailing, false)) {
            Engine::Log::Info("Saving works again");
        }
    } catch (const SqliteError& error) {
        if (!std::exchange(_isFailing, true)) {
            Engine::Log::Error("Saving failed and will be tried again: {}", error.what());
        }
    }
}

void SqlitePreferences::StorePending()
{
    _database.Transact([this] {
        for (const auto& [key, text] : _pending) {
            if (text) {
                _database.Run("INSERT INTO preferences VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET text = ?2",
                              {key, *text});
            } else {
                _database.Run("DELETE FROM preferences WHERE key = ?1", {key});
            }
        }
    });
    // Reached only after the commit, because `Transact` throws otherwise. Moving the texts out any
    // earlier would lose them on a failure.
    for (auto& [key, text] : std::exchange(_pending, {})) {
        if (text) {
            _committed.insert_or_assign(key, std::move(*text));
        } else {
            _committed.erase(key);
        }
    }
}

} // namespace Platform

/*
 * Opens a SQLite file in write-ahead mode, runs compiled statements on it and turns failing
 * statuses into `SqliteError`. The constructor takes the lock, if access is exclusive, before it
 * touches the database; a file judged damaged is renamed away and a second `Open` creates a new
 * one. `Run` is the path for single statements, and `Transact` groups several of them. After each
 * commit to an exclusive file a hook may wake the `LogFolder`, and `Transact` logs what that
 * thread failed with.
 */
#include "platform/storage/sqlite_database.hpp"

#include "engine/core/log.hpp"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace Platform {
namespace {

namespace fs = std::filesystem;

// How long a statement waits for another connection's lock before it fails as `InUse`. `Open` sets
// it for both kinds of access.
constexpr int SharedWaitMilliseconds = 200;
/// What a log keeps of its file once it has been folded, so that one long session does not leave a large one behind.
constexpr int LogSizeLimit = 1 << 20;

// The lock is on a neighbouring file, so the database can be renamed and created anew while the
// lock is held.
FileLock LockFor(const std::string& file)
{
    try {
        return FileLock(file + ".lock");
    } catch (const std::system_error& error) {
        const bool inUse = error.code() == std::errc::resource_unavailable_try_again;
        throw SqliteError(inUse ? SqliteError::Cause::InUse : SqliteError::Cause::Other, error.what());
    }
}

// The choice matters most for `Damaged`, which makes the constructor replace the file. A full
// disk, for example, is `Other` and leaves the file where it is.
SqliteError::Cause CauseOf(int status)
{
    switch (status) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR: // Our statements are sound, so the format or the tables are not what we wrote.
        return SqliteError::Cause::Damaged;
    case SQLITE_BUSY:
        return SqliteError::Cause::InUse;
    default:
        return SqliteError::Cause::Other;
    }
}

// Counts up from 1 to the first free name: with `.damaged-1` present, the answer ends in
// `.damaged-2`.
std::string UnusedNameBeside(const std::string& file)
{
    for (int number = 1;; ++number) {
        if (std::string name = fmt::format("{}.damaged-{}", file, number); !fs::exists(name)) {
            return name;
        }
    }
}

// Values are copied by length, so zero bytes inside a text survive. NULL comes back as an empty
// string, since its length is 0.
SqliteDatabase::Row ReadRow(sqlite3_stmt& statement)
{
    SqliteDatabase::Row row;
    for (int column = 0; column < sqlite3_column_count(&statement); ++column) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(&statement, column));
        row.emplace_back(text, text + sqlite3_column_bytes(&statement, column));
    }
    return row;
}

} // namespace

void SqliteDatabase::Closer::operator()(sqlite3* connection) const
{
    // SQLite refuses to close a connection that still has compiled statements, so those must be
    // finalised first.
    sqlite3_close(connection);
}

void SqliteDatabase::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

SqliteDatabase::SqliteDatabase(std::string file, Access access, const char* schema) : _file(std::move(file))
{
    // A folder that cannot be made is not reported here: the lock or the open that follows fails
    // in its place.
    std::error_code reportedByOpen;
    fs::create_directories(fs::path(_file).parent_path(), reportedByOpen);
    if (access == Access::Exclusive) {
        _lock.emplace(LockFor(_file));
    }
    try {
        Open(access, schema);
    } catch (const SqliteError& error) {
        if (error.GetCause() != SqliteError::Cause::Damaged) {
            throw;
        }
        SetAside(error);
        // Outside the `try`, so a second failure reaches the caller and at most one file is set
        // aside per construction.
        Open(access, schema);
    }
}

std::vector<SqliteDatabase::Row> SqliteDatabase::Run(std::string_view sql,
                                                     std::initializer_list<std::string_view> parameters)
{
    sqlite3_stmt& statement = Compiled(sql);
    // Resets on a throw as well. A cached statement left in mid-run would keep its read open and
    // refuse new bindings.
    const Engine::Subscription reset([&statement] { sqlite3_reset(&statement); });
    for (int index = 0; const std::string_view text : parameters) {
        const char* bytes = text.empty() ? "" : text.data(); // A null pointer would bind NULL.
        // SQLite counts parameters from 1, hence the increment first. `SQLITE_STATIC` makes no
        // copy, which is enough because the texts outlive the steps below.
        Check(sqlite3_bind_text64(&statement, ++index, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(&statement)) == SQLITE_ROW) {
        rows.push_back(ReadRow(statement));
    }
    Check(status);
    return rows;
}

// Calls must not be nested, as SQLite refuses a BEGIN inside a transaction. IMMEDIATE takes the
// write lock at once, so a busy file fails before `work` has run.
void SqliteDatabase::Transact(Engine::FunctionRef<void()> work)
{
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
        ReportFailedFold();
    } catch (...) {
        // Some failures roll back by themselves, and then this one fails harmlessly.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SqliteDatabase::Open(Access access, const char* schema)
{
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(_file.c_str(), &connection);
    // Owned before the status is checked: SQLite usually hands out a connection even when opening
    // fails, and `Check` reads the message from it.
    _connection.reset(connection);
    Check(status);

    sqlite3_busy_timeout(connection, SharedWaitMilliseconds);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    Run(fmt::format("PRAGMA journal_size_limit = {}", LogSizeLimit));
    if (const std::string verdict = Run("PRAGMA integrity_check(1)").at(0).at(0); verdict != "ok") {
        throw SqliteError(SqliteError::Cause::Damaged, fmt::format("{}: {}", _file, verdict));
    }
    // A schema that does not fit the tables ends in `SQLITE_ERROR`, which counts as damage.
    Check(sqlite3_exec(connection, schema, nullptr, nullptr, nullptr));
    if (access == Access::Exclusive) {
        try {
            // Comes after the statements that put the file in write-ahead mode, which the folder's
            // own connection relies on. Its failure is `Other`, so the file is not set aside for
            // it. Shared files keep SQLite's own folding within commits.
            _folder = std::make_unique<LogFolder>(_file);
        } catch (const std::runtime_error& error) {
            throw SqliteError(SqliteError::Cause::Other, error.what());
        }
        // In place of folding the log within the commit that has made it long.
        sqlite3_wal_hook(connection, &LogFolder::AfterCommit, _folder.get());
    }
}

void SqliteDatabase::SetAside(const SqliteError& damage)
{
    // Closing would fold the log into the file and delete it. Both are kept as they are, for whoever tries a rescue.
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The hook holds a bare pointer to the folder, so it goes first; then the statements go before
    // their connection.
    sqlite3_wal_hook(_connection.get(), nullptr, nullptr);
    _folder.reset();
    _statements.clear();
    _connection.reset();

    const std::string aside = UnusedNameBeside(_file);
    // The suffixes are kept so that SQLite still finds the log beside the renamed file, and no old
    // log is left to meet the new one.
    for (const char* suffix : {"-shm", "-wal", ""}) {
        if (fs::exists(_file + suffix)) {
            fs::rename(_file + suffix, aside + suffix);
        }
    }
    Engine::Log::Error("A damaged file was set aside as {} ({})", aside, damage.what());
}

sqlite3_stmt& SqliteDatabase::Compiled(std::string_view sql)
{
    auto found = _statements.find(sql);
    if (found == _statements.end()) {
        sqlite3_stmt* statement = nullptr;
        // A failure throws before anything is cached. The cache is keyed by the text and never
        // trimmed, so changing values belong in parameters.
        Check(sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
        found = _statements.emplace(sql, statement).first;
    }
    return *found->second;
}

void SqliteDatabase::ReportFailedFold() const
{
    // Taking the failure clears it, so it is logged once.
    if (const int failure = _folder ? _folder->TakeFailure() : 0) {
        Engine::Log::Warning("{}: the log could not be folded into the file: {}", _file, sqlite3_errstr(failure));
    }
}

void SqliteDatabase::Check(int status) const
{
    if (status != SQLITE_OK && status != SQLITE_DONE) {
        // The message describes the connection's latest call, so a status must be checked before
        // another call is made.
        throw SqliteError(CauseOf(status), fmt::format("{}: {}", _file, sqlite3_errmsg(_connection.get())));
    }
}

} // namespace Platform

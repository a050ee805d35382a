#pragma once

#include "engine/core/function_ref.hpp"
#include "platform/storage/file_lock.hpp"
#include "platform/storage/log_folder.hpp"

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

class SqliteError final : public std::runtime_error {
public:
    enum class Cause { Damaged, InUse, Other };

    SqliteError(Cause cause, const std::string& message) : std::runtime_error(message), _cause(cause) {}

    Cause GetCause() const { return _cause; }

private:
    Cause _cause;
};

/// An open SQLite file. It is written through a write-ahead log that is not flushed at every commit: a commit takes
/// microseconds and survives the death of the process, and a power cut loses the latest commits but never part of one.
/// An exclusive file's log is folded into it on a thread of its own, so that no commit waits for the disk. Every
/// failure is a `SqliteError`.
class SqliteDatabase final {
public:
    /// An exclusive file is locked until it is closed or its process dies: a second opening, in this process or
    /// another, fails as `InUse`.
    enum class Access { Exclusive, Shared };

    using Row = std::vector<std::string>;

    /// Opens or creates the file and runs `schema` on it. A damaged file is logged and set aside under a new name, and
    /// an empty one takes its place.
    SqliteDatabase(std::string file, Access access, const char* schema);

    /// Runs one statement with the texts bound to its parameters. Each statement is compiled once.
    std::vector<Row> Run(std::string_view sql, std::initializer_list<std::string_view> parameters = {});

    /// Stores everything that `work` writes, or nothing.
    void Transact(Engine::FunctionRef<void()> work);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void Open(Access access, const char* schema);
    void SetAside(const SqliteError& damage);
    sqlite3_stmt& Compiled(std::string_view sql);
    void Check(int status) const;

    void ReportFailedFold() const;

    // In the order of going: the folder first, so that the commit connection is the last and folds what is left.
    std::string _file;
    std::optional<FileLock> _lock;
    std::unique_ptr<sqlite3, Closer> _connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Closer>, std::less<>> _statements;
    std::unique_ptr<LogFolder> _folder;
};

} // namespace Platform

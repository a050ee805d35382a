#include "platform/storage/log_folder.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>

namespace Platform {

LogFolder::LogFolder(const std::string& file)
{
    // A connection opens its file when it is first used, and until then does not know that the file keeps a log.
    int status = sqlite3_open_v2(file.c_str(), &_connection, SQLITE_OPEN_READWRITE, nullptr);
    if (status == SQLITE_OK) {
        status = sqlite3_exec(_connection, "PRAGMA journal_mode", nullptr, nullptr, nullptr);
    }
    if (status != SQLITE_OK) {
        const std::string reason = _connection ? sqlite3_errmsg(_connection) : sqlite3_errstr(status);
        sqlite3_close(_connection);
        throw std::runtime_error(fmt::format("{}: {}", file, reason));
    }
    // Only this connection folds. It never commits, and so never runs a hook of its own.
    sqlite3_wal_autocheckpoint(_connection, 0);
    _thread = std::jthread([this](std::stop_token stop) { Fold(std::move(stop)); });
}

LogFolder::~LogFolder()
{
    _thread.request_stop();
    _thread.join();
    sqlite3_close(_connection);
}

int LogFolder::AfterCommit(void* folder, sqlite3*, const char*, int pages)
{
    if (pages >= FoldAtPages) {
        auto& self = *static_cast<LogFolder*>(folder);
        {
            const std::scoped_lock lock(self._mutex);
            self._isDue = true;
        }
        self._wake.notify_one();
    }
    return SQLITE_OK;
}

void LogFolder::Fold(std::stop_token stop)
{
    while (true) {
        {
            std::unique_lock lock(_mutex);
            if (!_wake.wait(lock, stop, [this] { return _isDue; })) {
                return;
            }
            _isDue = false;
        }
        // A passive fold waits for no one: it copies what no reader still needs, and the log starts again from the
        // beginning once all of it has been copied.
        const int status = sqlite3_wal_checkpoint_v2(_connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (status != SQLITE_OK && status != SQLITE_BUSY) {
            _failure = status;
        }
    }
}

} // namespace Platform

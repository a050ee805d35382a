#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace Platform {

/// Folds a database's write-ahead log into its file, on a thread and a connection of its own, so that the flush to the
/// disk that ends each fold never holds up a commit. It folds once a commit leaves the log a few hundred pages long;
/// what a fold could not reach waits for the next. Readers and writers go on meanwhile.
class LogFolder final {
public:
    static constexpr int FoldAtPages = 256;

    /// Opens its connection to a file in write-ahead mode that another connection has made.
    explicit LogFolder(const std::string& file);
    LogFolder(const LogFolder&) = delete;
    ~LogFolder();

    /// For `sqlite3_wal_hook` of the connection that commits: runs on its thread after each commit.
    static int AfterCommit(void* folder, sqlite3* connection, const char* database, int pages);

    /// The last SQLite status that a fold failed with, or 0. For the committing thread to report.
    int TakeFailure() { return _failure.exchange(0); }

private:
    void Fold(std::stop_token stop);

    sqlite3* _connection = nullptr;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    bool _isDue = false;
    std::atomic<int> _failure = 0;
    std::jthread _thread;
};

} // namespace Platform

#pragma once

#include <string>

namespace Platform {

/// Holds a lock file, so that only one process at a time uses what it guards. The lock goes when the object does, or
/// when its process dies however it dies.
class FileLock final {
public:
    /// Throws `std::system_error` with `std::errc::resource_unavailable_try_again` when another holds the lock.
    explicit FileLock(const std::string& file);
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&&) = delete;
    ~FileLock();

private:
    int _descriptor = -1;
};

} // namespace Platform

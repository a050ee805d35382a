/*
 * Takes an exclusive lock on a file without waiting, and gives it back by closing the descriptor.
 */
#include "platform/storage/file_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace Platform {

// Closing on exec keeps a started program from inheriting the lock.
FileLock::FileLock(const std::string& file) : _descriptor(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
{
    if (_descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), file);
    }
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        // The error is saved before close can change errno.
        const int error = errno == EWOULDBLOCK ? EAGAIN : errno;
        close(_descriptor);
        throw std::system_error(error, std::generic_category(), file);
    }
}

// The source is left with -1, so its destructor closes nothing.
FileLock::FileLock(FileLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

FileLock::~FileLock()
{
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

} // namespace Platform

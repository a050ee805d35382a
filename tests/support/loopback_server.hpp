#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Testing {

/// A small HTTP server on a free port of 127.0.0.1, for tests of real transfers. It answers one connection at a time
/// on a thread of its own, and stops with the object.
class LoopbackServer final {
public:
    struct Reply {
        int status = 200;
        std::string body;
        /// Sends only this many bytes of the body, announcing all of them, and then closes the connection.
        std::optional<std::size_t> cutAfter;
        /// Waits this long before answering.
        std::chrono::milliseconds delay{0};
    };

    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>"
    std::string Url(const std::string& path) const;

    /// A path without a reply is answered with 404.
    void Serve(const std::string& path, Reply reply);

    int Requests() const { return _requests; }

private:
    void Run();
    void Answer(int connection);

    int _listener = -1;
    int _port = 0;
    std::mutex _mutex;
    std::map<std::string, Reply> _replies;
    std::atomic<bool> _stopping = false;
    std::atomic<int> _requests = 0;
    std::thread _thread;
};

} // namespace Testing

/*
 * Serves canned HTTP replies over a real socket from one background thread. The constructor
 * listens before it starts the thread, so Url works and clients can connect as soon as the object
 * exists. Run accepts connections one by one, and Answer reads a request, looks up its path and
 * sends the reply. The reply map is shared under the mutex; the stop flag and the request count
 * are atomic.
 */
#include "support/loopback_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace Testing {
namespace {

bool WaitReadable(int socket, std::chrono::milliseconds timeout)
{
    pollfd watched{socket, POLLIN, 0};
    return ::poll(&watched, 1, static_cast<int>(timeout.count())) > 0;
}

void SendAll(int connection, std::string_view bytes)
{
    while (!bytes.empty()) {
        // A client that has hung up yields an error here instead of a SIGPIPE that would end the
        // test process. A call may also take only part of the bytes, hence the loop.
        const auto sent = ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

} // namespace

LoopbackServer::LoopbackServer()
{
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, which getsockname then reads back.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(_listener, 8) != 0 || ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("The loopback server cannot listen");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer()
{
    _stopping = true;
    // The listener is closed only after the join, because the thread uses it until then.
    _thread.join();
    ::close(_listener);
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

void LoopbackServer::Serve(const std::string& path, Reply reply)
{
    const std::lock_guard lock(_mutex);
    _replies[path] = std::move(reply);
}

void LoopbackServer::Run()
{
    while (!_stopping) {
        // The short wait lets the loop notice the stop flag when no client comes.
        if (!WaitReadable(_listener, std::chrono::milliseconds(20))) {
            continue;
        }
        const int connection = ::accept(_listener, nullptr, nullptr);
        if (connection >= 0) {
            Answer(connection);
            ::close(connection);
        }
    }
}

void LoopbackServer::Answer(int connection)
{
    std::string request;
    char buffer[1024];
    // Searches all the text so far, since the blank line that ends the headers may arrive split
    // over two reads.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
        if (!WaitReadable(connection, std::chrono::seconds(2))) {
            return;
        }
        const auto received = ::recv(connection, buffer, sizeof buffer, 0);
        if (received <= 0) {
            return;
        }
        request.append(buffer, static_cast<std::size_t>(received));
    }
    ++_requests;
    // For "GET /a HTTP/1.1" the path starts at 4 and the next space is at 6, which leaves "/a".
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);

    Reply reply{404, "not here", std::nullopt, {}};
    {
        // The reply is copied, so the delay and the sending below do not hold up Serve.
        const std::lock_guard lock(_mutex);
        if (const auto found = _replies.find(path); found != _replies.end()) {
            reply = found->second;
        }
    }
    // Sleeps in steps of 10 ms so that a long delay cannot block the destructor; a delay of 25 ms
    // takes three steps.
    for (auto waited = std::chrono::milliseconds(0); waited < reply.delay && !_stopping;
         waited += std::chrono::milliseconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const std::string head = "HTTP/1.1 " + std::to_string(reply.status) +
                             " Reply\r\nContent-Length: " + std::to_string(reply.body.size()) +
                             "\r\nConnection: close\r\n\r\n";
    SendAll(connection, head);
    SendAll(connection, std::string_view(reply.body).substr(0, reply.cutAfter.value_or(reply.body.size())));
}

} // namespace Testing

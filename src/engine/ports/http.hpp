#pragma once

#include "engine/core/time/duration.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace Engine {

/// How a transfer ended. A transfer that got an answer has its status, whatever that was; one that failed has an error.
struct HttpOutcome {
    /// The status of the answer, or 0 when none came.
    int status = 0;
    /// Set when the transfer did not run to its end: no network, a refused connection, the time limit, a cut.
    std::optional<std::string> error;

    bool Succeeded() const { return !error && status >= 200 && status < 300; }
};

/// What a transfer does with what arrives. The port calls these from `Poll` only, never after `done` or a `Cancel`.
struct HttpReceiver {
    /// Takes the next bytes of the body. False stops the transfer, which then ends with an error.
    std::function<bool(std::span<const std::uint8_t> bytes)> data;
    /// The bytes of the body so far, and of the whole when the server has said.
    std::function<void(std::uint64_t received, std::optional<std::uint64_t> total)> progress;
    std::function<void(const HttpOutcome& outcome)> done;
};

enum class HttpTransferId : std::uint64_t { None };

/// The network, for plain GET requests. It never blocks and starts no thread: transfers move on only in `Poll`, which
/// the application calls once a frame. Nothing here throws.
class IHttp {
public:
    virtual ~IHttp() = default;

    /// The whole transfer must end within `timeout`. Nothing is called back inside this call.
    virtual HttpTransferId Get(const std::string& url, TimeSpan timeout, HttpReceiver receiver) = 0;

    /// Stops a transfer without calling it back. An id that has ended is ignored.
    virtual void Cancel(HttpTransferId transfer) = 0;

    virtual void Poll() = 0;
};

} // namespace Engine

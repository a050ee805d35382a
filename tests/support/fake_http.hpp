#pragma once

#include "engine/ports/http.hpp"

#include <map>
#include <string>
#include <vector>

namespace Testing {

/// A network of canned answers by address. Answers come whole at the next poll; an address with none gets an error,
/// as from a machine that is offline.
class FakeHttp final : public Engine::IHttp {
public:
    struct Answer {
        int status = 200;
        std::string body;
    };

    std::map<std::string, Answer> answers;
    /// Every address asked for, in order.
    std::vector<std::string> requested;

    Engine::HttpTransferId Get(const std::string& url, Engine::TimeSpan, Engine::HttpReceiver receiver) override
    {
        requested.push_back(url);
        const auto id = static_cast<Engine::HttpTransferId>(++_lastId);
        _pending.emplace(id, Pending{url, std::move(receiver)});
        return id;
    }

    void Cancel(Engine::HttpTransferId transfer) override { _pending.erase(transfer); }

    void Poll() override
    {
        for (auto& [id, pending] : std::exchange(_pending, {})) {
            const auto answer = answers.find(pending.url);
            if (answer == answers.end()) {
                pending.receiver.done({0, "the network is unreachable"});
                continue;
            }
            const auto& body = answer->second.body;
            const bool taken = pending.receiver.data({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
            pending.receiver.progress(body.size(), body.size());
            pending.receiver.done(
                {answer->second.status, taken ? std::nullopt : std::optional<std::string>("the data was refused")});
        }
    }

private:
    struct Pending {
        std::string url;
        Engine::HttpReceiver receiver;
    };

    std::map<Engine::HttpTransferId, Pending> _pending;
    std::uint64_t _lastId = 0;
};

} // namespace Testing

#pragma once

#include "engine/ports/http.hpp"

#include <map>
#include <memory>

using CURLM = void;

namespace Platform {

/// The network over libcurl's multi interface: every transfer shares one handle that `Poll` drives without waiting, so
/// the game's thread never blocks and no thread is started. Redirects are followed, and only http and https are spoken.
class CurlHttp final : public Engine::IHttp {
public:
    CurlHttp();
    CurlHttp(const CurlHttp&) = delete;
    ~CurlHttp() override;

    Engine::HttpTransferId Get(const std::string& url, Engine::TimeSpan timeout,
                               Engine::HttpReceiver receiver) override;
    void Cancel(Engine::HttpTransferId transfer) override;
    void Poll() override;

private:
    struct Transfer;

    void Finish(Engine::HttpTransferId id, std::optional<std::string> error);

    CURLM* _multi = nullptr;
    std::map<Engine::HttpTransferId, std::unique_ptr<Transfer>> _transfers;
    std::uint64_t _lastId = 0;
    bool _performing = false;
};

} // namespace Platform

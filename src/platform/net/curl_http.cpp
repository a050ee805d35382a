/*
 * Runs HTTP downloads on the caller's thread through one curl multi handle. `Get` configures a
 * transfer and stores it under a new id, and `Poll` moves all of them forward, during which curl
 * calls `Write` with incoming data. Transfers that end are collected and passed to `Finish`, which
 * removes them and reports the result. Receivers may call back into this class, so ids are looked
 * up afresh, and a flag marks the time when curl is running and its handles must not be removed.
 */
#include "platform/net/curl_http.hpp"

#include <curl/curl.h>

namespace Platform {
namespace {

/// libcurl's global set-up, once a process.
void InitialiseCurl()
{
    // A function's static is initialised once, so later instances skip the call.
    [[maybe_unused]] static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

} // namespace

// One download and its receiver. Curl holds raw pointers to it, so it lives on the heap at a fixed
// address while the map owns it.
struct CurlHttp::Transfer {
    CURL* easy = nullptr;
    Engine::HttpTransferId id{};
    Engine::HttpReceiver receiver;
    /// Whether the receiver refused the data, which curl then reports as a failed write.
    bool refused = false;
    /// Whether it could not be handed to curl at all.
    bool unstarted = false;
    /// Cancelled from a callback, and so removed after curl has returned.
    bool cancelled = false;
    std::uint64_t received = 0;

    ~Transfer() { curl_easy_cleanup(easy); }

    // Curl takes any return value other than the number of bytes offered as a failed write and
    // ends the transfer, which is how cancelling and refusing stop it.
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        if (transfer.cancelled) {
            return 0;
        }
        if (transfer.receiver.data && !transfer.receiver.data({reinterpret_cast<const std::uint8_t*>(data), bytes})) {
            transfer.refused = true;
            return 0;
        }
        transfer.received += bytes;
        if (transfer.receiver.progress) {
            // Curl leaves -1 here when the server gave no length, and the receiver then gets no
            // total.
            curl_off_t total = -1;
            curl_easy_getinfo(transfer.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            transfer.receiver.progress(transfer.received,
                                       total >= 0 ? std::optional<std::uint64_t>(total) : std::nullopt);
        }
        return bytes;
    }
};

CurlHttp::CurlHttp()
{
    InitialiseCurl();
    _multi = curl_multi_init();
}

CurlHttp::~CurlHttp()
{
    // Each easy handle must leave the multi handle before it is cleaned up, and the multi handle
    // goes last. No receiver is told that its transfer was dropped.
    for (auto& [id, transfer] : _transfers) {
        curl_multi_remove_handle(_multi, transfer->easy);
    }
    _transfers.clear();
    curl_multi_cleanup(_multi);
}

Engine::HttpTransferId CurlHttp::Get(const std::string& url, Engine::TimeSpan timeout, Engine::HttpReceiver receiver)
{
    const auto id = static_cast<Engine::HttpTransferId>(++_lastId);
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->receiver = std::move(receiver);
    transfer->easy = curl_easy_init();
    CURL* easy = transfer->easy;
    // The cast truncates, so half a millisecond becomes 0, which curl reads as no limit at all.
    // The maximum below turns it into 1.
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count();
    // The chain stops at the first step that fails, and adding to the multi handle comes last, so
    // a partly configured transfer is never run.
    const bool set = easy && curl_easy_setopt(easy, CURLOPT_URL, url.c_str()) == CURLE_OK &&
                     curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                     curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
                     curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
                     curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L) == CURLE_OK &&
                     curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
                     curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                                      static_cast<long>(std::max<long long>(1, milliseconds))) == CURLE_OK &&
                     curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write) == CURLE_OK &&
                     curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get()) == CURLE_OK &&
                     curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get()) == CURLE_OK &&
                     curl_multi_add_handle(_multi, easy) == CURLM_OK;
    // Reported from the next poll, as every other failure is.
    transfer->unstarted = !set;
    _transfers.emplace(id, std::move(transfer));
    return id;
}

void CurlHttp::Cancel(Engine::HttpTransferId transfer)
{
    const auto found = _transfers.find(transfer);
    if (found == _transfers.end()) {
        return;
    }
    // Curl forbids removing a handle from inside its callbacks, so the transfer is only marked
    // here and `Poll` erases it. Clearing the receiver makes sure that it hears nothing more.
    if (_performing) {
        found->second->cancelled = true;
        found->second->receiver = {};
        return;
    }
    curl_multi_remove_handle(_multi, found->second->easy);
    _transfers.erase(found);
}

void CurlHttp::Poll()
{
    // The ids are copied because `Finish` erases from the map and its callback may add to it,
    // either of which would disturb a loop over the map itself.
    std::vector<Engine::HttpTransferId> unstarted;
    for (const auto& [id, transfer] : _transfers) {
        if (transfer->unstarted) {
            unstarted.push_back(id);
        }
    }
    for (const auto id : unstarted) {
        Finish(id, "the request could not be made");
    }

    int running = 0;
    _performing = true;
    curl_multi_perform(_multi, &running);
    _performing = false;
    // Done before the messages are read, because each message leads back to its `Transfer` by a
    // raw pointer, which must still be valid.
    std::erase_if(_transfers, [this](const auto& entry) {
        if (entry.second->cancelled) {
            curl_multi_remove_handle(_multi, entry.second->easy);
        }
        return entry.second->cancelled;
    });
    // Those that ended are gathered first, because a callback may start or cancel transfers.
    std::vector<std::pair<Engine::HttpTransferId, CURLcode>> ended;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        if (message->msg == CURLMSG_DONE) {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            ended.emplace_back(static_cast<Transfer*>(transfer)->id, message->data.result);
        }
    }
    for (const auto& [id, result] : ended) {
        // The callback of an earlier entry may have cancelled this one, which is then gone from
        // the map.
        const auto found = _transfers.find(id);
        if (found == _transfers.end()) {
            continue;
        }
        std::optional<std::string> error;
        // Checked ahead of curl's own result, which would describe a refusal only as a write
        // error.
        if (found->second->refused) {
            error = "the receiver refused the data";
        } else if (result != CURLE_OK) {
            // Only transport failures arrive here. A 404 response still ends with `CURLE_OK`, so
            // the receiver gets status 404 and no error.
            error = curl_easy_strerror(result);
        }
        Finish(id, std::move(error));
    }
}

void CurlHttp::Finish(Engine::HttpTransferId id, std::optional<std::string> error)
{
    const auto found = _transfers.find(id);
    if (found == _transfers.end()) {
        return;
    }
    // Taken out of the map before the receiver is called, so a callback that cancels this id finds
    // nothing, while the local pointer keeps the receiver alive until the call returns.
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    _transfers.erase(found);
    // Stays 0 when no response came, as with a request that never started.
    long status = 0;
    if (transfer->easy) {
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(_multi, transfer->easy);
    }
    if (transfer->receiver.done) {
        transfer->receiver.done({static_cast<int>(status), std::move(error)});
    }
}

} // namespace Platform

#pragma once

#include "services/advertising/advertising_source.hpp"

namespace Dravel::Advertisement {

/// The one request of an advert kind that is waiting for its end. A request with no callback does not occupy it.
class RequestSlot final {
public:
    bool IsPending() const { return _callback != nullptr; }
    void Occupy(EndCallback callback) { _callback = std::move(callback); }

    /// Frees the slot without a word to the caller.
    void Forget() { _callback = nullptr; }

    /// Tells the caller, and only then frees the slot. A caller that throws is told once more, of a failure.
    void Finish(AdvertisementStatus status)
    {
        const Subscription freeLast([this] { Forget(); });
        const EndCallback callback = _callback;
        if (!callback) {
            return;
        }
        try {
            callback(status);
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
            callback(AdvertisementStatus::Failed);
        }
    }

private:
    EndCallback _callback;
};

} // namespace Dravel::Advertisement

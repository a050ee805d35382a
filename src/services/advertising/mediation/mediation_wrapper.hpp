#pragma once

#include "engine/ports/advert_mediation.hpp"
#include "services/advertising/advertisement_status.hpp"

namespace Dravel::Advertisement {

/// Keeps one advert of a format loaded, from its construction on. A failed load is tried again without end, after a
/// random wait in real time whose limit doubles with each failure in a row.
class AMediationWrapper {
public:
    AMediationWrapper(const AMediationWrapper&) = delete;
    virtual ~AMediationWrapper() { Dispose(); }

    Observable<> OnAdLoaded() const { return On(Engine::AdvertEvent::Loaded); }

    /// Does nothing while an advert is loaded or on its way, which includes the wait for a retry.
    void LoadAd();

    /// For good: the wrapper no longer hears its advert, and loads and shows nothing.
    void Dispose();

protected:
    /// The words that a wrapper's log lines are made of.
    struct Wording {
        std::string_view className;
        std::string_view loading;
        std::string_view loaded;
        std::string_view loadFailed;
    };

    AMediationWrapper(std::shared_ptr<Engine::IAdvert> advert, const Wording& wording);

    /// Follows the loading's own part in an event, and comes before the listeners hear of it.
    virtual void Handle(Engine::AdvertEvent event, const std::string& detail) = 0;

    /// Tells of an event of the advert after the wrapper has dealt with it.
    Observable<> On(Engine::AdvertEvent event) const;

    void MarkUsedUp() { _isLoaded = false; }
    bool IsDisposed() const { return _isDisposed; }
    bool IsLoaded() const { return _isLoaded; }
    Engine::IAdvert& Advert() const { return *_advert; }

    void Info(std::string_view text) const { Log::Info("[{}]: {}", _wording.className, text); }
    void Warning(std::string_view text) const { Log::Warning("[{}]: {}", _wording.className, text); }

private:
    void Receive(Engine::AdvertEvent event, const std::string& detail);
    void TryLoadOnce();
    void ScheduleRetry();
    void RetryLoad();

    std::shared_ptr<Engine::IAdvert> _advert;
    Wording _wording;
    Subject<Engine::AdvertEvent> _handled;
    Subscription _events;
    CancellationTokenSource _retry;
    int _retryAttempt = 0;
    bool _isDisposed = false;
    bool _isLoaded = false;
    bool _isLoading = false;
};

} // namespace Dravel::Advertisement

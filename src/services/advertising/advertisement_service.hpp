#pragma once

#include "services/advertising/advertisement_status.hpp"

#include <string>

namespace Quorbel::Rerudar {

using Dravel::Advertisement::AdvertisementStatus;

/// What a service of adverts can do, whichever statuses its requests end with.
template <class Status>
class IAdvertisementOperations {
public:
    virtual ~IAdvertisementOperations() = default;

    /// Ends at once, without waiting for adverts to become available. Throws once they have.
    virtual Task<> InitializeAsync(int age) = 0;

    /// The same as showing and hiding the banner.
    virtual void Enable() = 0;
    virtual void Disable() = 0;

    /// The banner appears as soon as one has loaded.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual Task<Status> ShowInterstitialAsync() = 0;

    /// The tag says what the reward is for, and is not passed on.
    virtual Task<Status> ShowRewardedAsync(std::string tag) = 0;
};

/// The one door through which the game asks for adverts. A request ends with a status whatever happens, perhaps before
/// the call returns, and perhaps after whoever asked has left the screen. One request of each kind is served at a time.
class IAdvertisementService : public IAdvertisementOperations<AdvertisementStatus> {};

} // namespace Quorbel::Rerudar

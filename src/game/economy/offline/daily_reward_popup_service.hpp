#pragma once

#include "framework/popups/popup_service.hpp"
#include "game/economy/bus_service.hpp"
#include "services/advertising/advertisement_service.hpp"

#include <string>

namespace Quorbel::Rerudar {

class IDailyRewardPopup;

/// Tells the player what a room earned while they were away, and offers more for an advert. It credits that
/// extra itself, because an advert may end after the player has left the room.
class IDailyRewardPopupService {
public:
    virtual ~IDailyRewardPopupService() = default;

    /// Queues the popup. The amount has been credited already, and the absence is the capped one.
    virtual void TryToShowRewardPopup(float rewardValue, std::string moneyKey, TimeSpan offline,
                                      bool isMaxOfflineTime) = 0;

    /// What has been credited on top as the popup closes: 0 for a plain claim, twice the amount after an advert.
    virtual Observable<float> RewardValueObservable() const = 0;
};

class DailyRewardPopupService final : public IDailyRewardPopupService {
public:
    DailyRewardPopupService(Ref<IPopupService> popupService, Ref<IAdvertisementService> advertisementService,
                            Ref<IBusService> busService)
        : _popupService(std::move(popupService)),
          _advertisementService(std::move(advertisementService)),
          _busService(std::move(busService))
    {}

    void TryToShowRewardPopup(float rewardValue, std::string moneyKey, TimeSpan offline,
                              bool isMaxOfflineTime) override;
    Observable<float> RewardValueObservable() const override { return _rewards; }

private:
    Task<> WatchAdvert(Ref<IDailyRewardPopup> popup, std::string moneyKey, float extra);
    void Settle(const Ref<IDailyRewardPopup>& popup, float extra);

    Ref<IPopupService> _popupService;
    Ref<IAdvertisementService> _advertisementService;
    Ref<IBusService> _busService;
    Subject<float> _rewards;
};

} // namespace Quorbel::Rerudar

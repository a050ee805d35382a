/*
 * Stands in for a real advertisement service where no adverts are wanted, keeping no state between
 * calls. Callers get `Completed` for interstitials and rewarded adverts alike, so the paths for
 * `NotLoaded` and `Failed` are not reached through it.
 */
#pragma once

#include "services/advertising/timed/package_service.hpp"

namespace QuorbelAdvertisements {

/// Shows nothing: it logs each call, and every request is completed at once.
class TestAdvertisementsService final : public IAdvertisementService {
public:
    Task<> InitializeAsync(int age) override
    {
        Note(fmt::format("Initialized with age: {}", age));
        return CompletedTask();
    }

    void Enable() override { Note("Enabled"); }
    void Disable() override { Note("Disabled"); }
    void ShowBanner() override { Note("Show Banner"); }
    void HideBanner() override { Note("Hide Banner"); }

    Task<AdvertisementStatus> ShowInterstitialAsync() override
    {
        Note("Show Interstitial");
        co_return AdvertisementStatus::Completed;
    }

    Task<AdvertisementStatus> ShowRewardedAsync(std::string tag) override
    {
        Note("Show Rewarded, tag: " + tag);
        co_return AdvertisementStatus::Completed;
    }

private:
    // The view is used only during the call, so passing a temporary string, as the callers above
    // do, is fine.
    static void Note(std::string_view call) { Log::Info("[TestAdvertisementsService] {}", call); }
};

} // namespace QuorbelAdvertisements

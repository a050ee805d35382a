#pragma once

#include "framework/zarnoc/scene_installer.hpp"
#include "services/advertising/ad_display_manager.hpp"
#include "services/advertising/advertisement_service.hpp"
#include "support/ui_test.hpp"

namespace Testing {

/// Adverts that show nothing. A rewarded one lasts until the test ends it.
struct FakeAdverts final : Quorbel::Rerudar::IAdvertisementService, Quorbel::Rerudar::IAdDisplayManager {
    using Status = Quorbel::Rerudar::AdvertisementStatus;

    Task<> InitializeAsync(int) override { co_return; }
    void Enable() override {}
    void Disable() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    Task<Status> ShowInterstitialAsync() override { co_return Status::Disabled; }
    Task<Status> ShowRewardedAsync(std::string tag) override
    {
        rewardedTags.push_back(std::move(tag));
        return rewardedEnd.AsObservable().Next();
    }

    void LockAd() override { isLocked = true; }
    void UnLockAd() override { isLocked = false; }

    Subject<Status> rewardedEnd;
    std::vector<std::string> rewardedTags;
    bool isLocked = false;
};

/// The game's own content behind what the test writes, for trying one feature without the start-up and the menu.
class GameTest : public UiTest {
protected:
    void Configure(Engine::Ports&, Engine::ApplicationSettings& settings) override;

    /// Installs and boots the saves, the screens, the sounds, `FakeAdverts`, and these: the inside of a YAML list.
    void Boot(std::string_view installers);

    template <class T>
    static T& Resolve()
    {
        return *Container().Resolve<T>();
    }

private:
    static Engine::Container& Container() { return Find<::Zarnoc::SceneInstaller>()->GetContainer(); }
};

} // namespace Testing

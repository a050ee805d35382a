#include "engine/assets/asset_type.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "services/advertising/facade/advertisement.hpp"
#include "services/audio/all_sounds_service.hpp"

namespace Quorbel::Rerudar {
namespace {

using Dravel::Advertisement::Advertisement;

/// An advert clicks as it closes, like a popup. Its source knows nothing of the game's sounds, so that is done here.
class AdvertSounds final : public Engine::IAsyncStartable {
public:
    explicit AdvertSounds(Ref<AllSoundsService> allSoundsService) : _allSoundsService(std::move(allSoundsService)) {}

    Task<> StartAsync(CancellationToken) override
    {
        const auto click = [this] { _allSoundsService->PlaySound(ESoundType::UiClick); };
        _interstitials = Advertisement::OnInterstitialClosed().Subscribe(click);
        _rewards = Advertisement::OnRewardClosed().Subscribe(click);
        return CompletedTask();
    }

private:
    Ref<AllSoundsService> _allSoundsService;
    Subscription _interstitials;
    Subscription _rewards;
};

class AdvertSoundsInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override { builder.RegisterEntryPoint<AdvertSounds>(); }
};
ENGINE_REGISTER_ASSET(AdvertSoundsInstaller);

} // namespace
} // namespace Quorbel::Rerudar

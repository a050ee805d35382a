/*
 * Registers the advertising services with the container through two installer assets. One binds
 * `IAdvertisementService` to the test service, the other to mediation, and the latter also adds
 * the `AdDisplayManager`. Both use `InstallTimedInterstitials`, so the timed interstitials are set
 * up alike whichever service is chosen.
 */
#include "engine/assets/asset_type.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "services/advertising/ad_display_manager.hpp"
#include "services/advertising/mediation_advertisement_service.hpp"
#include "services/advertising/timed/test_advertisements_service.hpp"
#include "services/advertising/timed/timed_interstitial_service.hpp"

namespace QuorbelAdvertisements {
namespace {

void InstallTimedInterstitials(Engine::ContainerBuilder& builder, Seconds interval)
{
    builder.Register<AdvertisementsVeltTimeService>().As<IAdvertisementsTimeService>();
    builder.Register<TimedInterstitialService>().As<ITimedInterstitialService>().WithParameter("interval", interval);
}

// Registers no `IAdDisplayManager`, so whatever needs one cannot get it from this installer.
class TestAdvertisementsInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<TestAdvertisementsService>().As<IAdvertisementService>();
        InstallTimedInterstitials(builder, _timer);
    }

private:
    Seconds _timer = 60s;

    ENGINE_FIELDS(TestAdvertisementsInstaller, (), _timer)
};
ENGINE_REGISTER_ASSET(TestAdvertisementsInstaller);

} // namespace
} // namespace QuorbelAdvertisements

namespace Quorbel::Rerudar {
namespace {

class MediationAdvertisementsInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        builder.Register<MediationAdvertisementService>().As<IAdvertisementService>();
        QuorbelAdvertisements::InstallTimedInterstitials(builder, _timer);
        // Registered for boot too, because its loop starts in `BootInitializeAsync`. The
        // parameter's name must match the `Named<"interval", Seconds>` of the constructor.
        builder.Register<AdDisplayManager>().As<ICustomBootInitializable, IAdDisplayManager>().WithParameter(
            "interval", _intervalBetweenShowAd);
    }

private:
    // Independent of `_timer`: this one paces the `AdDisplayManager`, the other goes to the
    // `TimedInterstitialService`.
    Seconds _intervalBetweenShowAd = 180s;
    Seconds _timer = 60s;

    ENGINE_FIELDS(MediationAdvertisementsInstaller, (), _intervalBetweenShowAd, _timer)
};
ENGINE_REGISTER_ASSET(MediationAdvertisementsInstaller);

} // namespace
} // namespace Quorbel::Rerudar

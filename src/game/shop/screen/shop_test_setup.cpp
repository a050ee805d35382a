#include "engine/di/container.hpp"
#include "engine/scene/component_type.hpp"
#include "services/advertising/advertisement_service.hpp"
#include "services/advertising/young_mode_service.hpp"

namespace Quorbel::Rerudar {
namespace {

/// Starts the adverts when the shop is opened alone, as the game's start does otherwise, so that its advert offers can
/// be tried.
class ShopTestSetup final : public Engine::Component {
public:
    /// The whole scene is injected, also when this object is left asleep, so its services are looked up only once it
    /// wakes.
    void Construct(Ref<Engine::Container> resolver) { _resolver = std::move(resolver); }

private:
    void Start() override { StartAdvertsAsync(_resolver).Forget(); }

    static Task<> StartAdvertsAsync(Ref<Engine::Container> resolver)
    {
        const auto advertisements = resolver->Resolve<IAdvertisementService>();
        const auto youngMode = resolver->Resolve<Advertisements::IYoungModeService>();
        co_await youngMode->InitializeAsync();
        co_await advertisements->InitializeAsync(youngMode->Age().Value());
    }

    Ref<Engine::Container> _resolver;

    ENGINE_FIELDS(ShopTestSetup, (), )
};
ENGINE_REGISTER_COMPONENT(ShopTestSetup);

} // namespace
} // namespace Quorbel::Rerudar

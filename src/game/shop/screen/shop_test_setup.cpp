#include "engine/scene/component_type.hpp"
#include "services/advertising/advertisement_service.hpp"
#include "services/advertising/young_mode_service.hpp"

namespace Quorbel::Rerudar {
namespace {

/// Starts the adverts when the shop is opened alone, as the game's start does otherwise, so that its advert offers can
/// be tried.
class ShopTestSetup final : public Engine::Component {
public:
    void Construct(Ref<IAdvertisementService> advertisements, Ref<Advertisements::IYoungModeService> youngMode)
    {
        _advertisements = std::move(advertisements);
        _youngMode = std::move(youngMode);
    }

private:
    void Start() override { StartAdvertsAsync().Forget(); }

    Task<> StartAdvertsAsync()
    {
        const auto advertisements = _advertisements;
        const auto youngMode = _youngMode;
        co_await youngMode->InitializeAsync();
        co_await advertisements->InitializeAsync(youngMode->Age().Value());
    }

    Ref<IAdvertisementService> _advertisements;
    Ref<Advertisements::IYoungModeService> _youngMode;

    ENGINE_FIELDS(ShopTestSetup, (), )
};
ENGINE_REGISTER_COMPONENT(ShopTestSetup);

} // namespace
} // namespace Quorbel::Rerudar

/*
 * Passes each age that the screen's manager emits to the young-mode service, without waiting for
 * SetAgeAsync to finish.
 */
#include "game/shell/age/neutral_age_screen.hpp"

#include "engine/scene/component_type.hpp"
#include "framework/ui_scenes/base_screen.hpp"
#include "game/shell/age/neutral_screen_manager.hpp"
#include "services/advertising/young_mode_service.hpp"

namespace Quorbel::Rerudar::View::UiScreens {
namespace {

class NeutralAgeScreen final : public UiScenes::ABaseScreen, public INeutralAgeScreen {
public:
    void Construct(Ref<Advertisements::IYoungModeService> youngModeService)
    {
        // The manager's reference must be filled in before Construct runs, as it is used at once.
        // The handler captures the service itself, so the screen needs no field for it.
        _neutralScreenManager->OnUserAgeApplied()
            .Subscribe([youngModeService](int age) { youngModeService->SetAgeAsync(age).Forget(); })
            .AddTo(*this);
    }

private:
    Ref<AgeNeutralScreen::NeutralScreenManager> _neutralScreenManager;

    ENGINE_FIELDS(NeutralAgeScreen, (ABaseScreen), _neutralScreenManager)
};
ENGINE_REGISTER_COMPONENT(NeutralAgeScreen);

} // namespace
} // namespace Quorbel::Rerudar::View::UiScreens

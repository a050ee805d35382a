#include "engine/assets/content_reference.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/events/cooking/cooking_settings_so.hpp"
#include "game/navigation/event_screens.hpp"

namespace Quorbel::Rerudar {
namespace {

/// Chooses the level when the cooking screen is opened alone, with no event to do so.
class CookingTestSetup final : public Engine::Component {
    void Start() override { Configure().Forget(); }
    Task<> Configure() { _screen->GetComponent<ICookingScreen>()->SetSettings(co_await _level.LoadAsync()); }

    Ref<Engine::SceneObject> _screen;
    Engine::AssetReference<CookingSettingsSO> _level;

    ENGINE_FIELDS(CookingTestSetup, (), _screen, _level)
};
ENGINE_REGISTER_COMPONENT(CookingTestSetup);

} // namespace
} // namespace Quorbel::Rerudar

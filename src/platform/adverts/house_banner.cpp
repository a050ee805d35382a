#include "engine/scene/component_type.hpp"
#include "engine/ui/viewport.hpp"

namespace Platform {
namespace {

/// Takes the height of the strip off the bottom of the safe area while the banner shows, so that screens keep clear.
class HouseBanner final : public Engine::Component {
private:
    void Awake() override
    {
        auto& viewport = Engine::Runtime::Get<Engine::Viewport>();
        viewport.AddInset({.bottom = _strip->Transform().Size().y}).AddTo(*this);
    }

    Engine::Ref<Engine::SceneObject> _strip;

    ENGINE_FIELDS(HouseBanner, (), _strip)
};
ENGINE_REGISTER_COMPONENT(HouseBanner);

} // namespace
} // namespace Platform

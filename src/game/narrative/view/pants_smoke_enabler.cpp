#include "engine/scene/component_type.hpp"
#include "engine/ui/image.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {
namespace {

/// Shows a picture elsewhere in the scene for as long as it is enabled itself, such as while its page is.
class PantsSmokeEnabler final : public Engine::Component {
private:
    void OnEnable() override { _pants->SetEnabled(true); }

    void OnDisable() override
    {
        if (_pants) {
            _pants->SetEnabled(false);
        }
    }

    Ref<Engine::Image> _pants;

    ENGINE_FIELDS(PantsSmokeEnabler, (Engine::Component), _pants)
};
ENGINE_REGISTER_COMPONENT(PantsSmokeEnabler);

} // namespace
} // namespace Quorbel::Rerudar

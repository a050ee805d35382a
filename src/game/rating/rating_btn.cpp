#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/controls/button.hpp"
#include "game/rating/raiting_brain.hpp"

namespace Quorbel::Rerudar {
namespace {

/// A button that opens its rating panel, or closes it when it is open and no board is loading.
class RatingBtn final : public Engine::Component {
public:
    void Interact()
    {
        if (_brain->IsOpen()) {
            _brain->CloseScreen();
        } else {
            _brain->OpenScreen();
        }
    }

private:
    void Start() override
    {
        if (!_btn) {
            _btn = Object().GetComponent<Engine::Button>();
        }
        _btn->OnClick().Subscribe([this] { Interact(); }).AddTo(*this);
    }

    Ref<Engine::Button> _btn;
    Ref<RaitingBrain> _brain;

    ENGINE_FIELDS(RatingBtn, (), _btn, _brain)
};
ENGINE_REGISTER_COMPONENT(RatingBtn);

} // namespace
} // namespace Quorbel::Rerudar

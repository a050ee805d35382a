/*
 * Subscribes on waking to the actions that a character's steps emit, and passes each to the
 * matching call of one VFXView.
 */
#include "engine/scene/component_type.hpp"
#include "game/rooms/characters/spine_character_handler.hpp"
#include "game/rooms/effects/vfx_view.hpp"

namespace Game::CharacterAnimation {
namespace {

/// Turns the events of a character's steps into what is seen on its bench.
class SpineAnimationEventHandler final : public Engine::Component {
    void Awake() override
    {
        _spineCharacter->AnimationAction().Subscribe([this](AnimationActionType action) { Show(action); }).AddTo(*this);
    }

    void Show(AnimationActionType action) const
    {
        using enum AnimationActionType;
        // There is no default case, so an action without a case of its own falls through and
        // changes nothing on the bench.
        switch (action) {
        case SHOW_TOY:
            return _vfxView->ShowToy();
        case HIDE_TOY:
            return _vfxView->HideToy();
        case SHOW_BOX:
            return _vfxView->ShowBox();
        case HIDE_BOX:
            // HideBox is a task that lasts as long as its shrinking tween. Letting go of it
            // returns at once, so a SHOW_BOX may arrive while the box is still shrinking, and
            // ShowBox allows for that.
            return _vfxView->HideBox().Forget();
        case SHOW_WORKING_EFFECT:
            return _vfxView->ShowWorkingEffect();
        case HIDE_WORKING_EFFECT:
            return _vfxView->HideWorkingEffect();
        case SELECTED_NEXT_TOY:
            return _vfxView->SelectNewToy();
        }
    }

    Ref<SpineCharacterHandler> _spineCharacter;
    Ref<Quorbel::Rerudar::VFXView> _vfxView;

    ENGINE_FIELDS(SpineAnimationEventHandler, (), _spineCharacter, _vfxView)
};

ENGINE_REGISTER_COMPONENT(SpineAnimationEventHandler);

} // namespace
} // namespace Game::CharacterAnimation

#include "engine/animation/animator.hpp"
#include "engine/scene/component_type.hpp"
#include "game/rooms/characters/character_animation_handler.hpp"

namespace Game::CharacterAnimation {
namespace {

/// A character whose animator decides for itself what a step and a workload look like.
class AnimatorCharacterHandler final : public CharacterAnimationHandler {
public:
    void OnNextFrameTrigger() override { _animator->SetTrigger("Next Frame"); }
    void SetWorkloadValue(float workload) override { _animator->SetFloat("Workload", workload); }

private:
    Ref<Engine::Animator> _animator;

    ENGINE_FIELDS(AnimatorCharacterHandler, (), _animator)
};

ENGINE_REGISTER_COMPONENT(AnimatorCharacterHandler);

} // namespace
} // namespace Game::CharacterAnimation

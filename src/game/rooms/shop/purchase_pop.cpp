/*
 * Sets the picture to 1.35 times its size in one step, then lets a 350 ms tween bring it back to 1
 * while the sparks play; nothing waits for the end.
 */
#include "game/rooms/shop/purchase_pop.hpp"

#include "engine/animation/particle_system.hpp"
#include "engine/animation/tween.hpp"
#include "engine/scene/component_type.hpp"

namespace Quorbel::Rerudar {
namespace {

constexpr float JumpScale = 1.35F;
constexpr Seconds SettleTime = 350ms;

} // namespace

ENGINE_REGISTER_COMPONENT(PurchasePop);

void PurchasePop::Play()
{
    _picture->Transform().SetScale(JumpScale);
    Engine::TweenScale(*_picture, 1.0F, {.duration = SettleTime, .ease = Engine::Ease::OutBack}).Forget();
    _sparks->Play();
}

} // namespace Quorbel::Rerudar

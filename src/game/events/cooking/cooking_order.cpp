/*
 * Acts out one customer on the brain's orders. Init must come first, as it stores the brain that
 * ShowOrder later asks for the level.
 */
#include "game/events/cooking/cooking_order.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/events/cooking/cooking_brain.hpp"
#include "game/events/cooking/cooking_dish_display.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(CookingOrder);

void CookingOrder::Init(Ref<CookingBrain> b)
{
    Brain = std::move(b);
    // The character needs the wardrobe's database before a skin can be put on it.
    MyChar->Setup(Brain->SkinFactory().Database(), {});
    Brain->InitCustomerSkin(*MyChar);
    MyChar->PlayAnimation(IdleAnim, 0, true);
}

void CookingOrder::ShowOrder(const std::string& Packaging, const std::vector<std::string>& Ingridients)
{
    // A bubble already up keeps its order; HideOrder has to run before another can be shown.
    if (orderRoot->IsActiveSelf()) {
        return;
    }
    orderRoot->SetActive(true);
    // Set first, because SetConfiguration draws nothing without a level.
    dishDisplay->CurrentSettings = Brain->Settings();
    dishDisplay->SetConfiguration(Packaging, Ingridients);
}

void CookingOrder::HideOrder()
{
    orderRoot->SetActive(false);
}

bool CookingOrder::IsShowingOrder() const
{
    return orderRoot->IsActiveSelf();
}

void CookingOrder::WalkAnimation()
{
    // The brain calls this every frame of a walk, and the flag keeps the loop from restarting each
    // time. It starts out false, matching the idle loop that Init plays.
    if (!std::exchange(animState, true)) {
        MyChar->PlayAnimation(WalkAnim, 0, true);
    }
}

void CookingOrder::IdleAnimation()
{
    if (std::exchange(animState, false)) {
        MyChar->PlayAnimation(IdleAnim, 0, true);
    }
}

} // namespace Quorbel::Rerudar

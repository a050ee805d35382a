#pragma once

#include "engine/scene/component.hpp"
#include "framework/customization/spine_skin_controller.hpp"
#include "framework/prelude.hpp"

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Quorbel::Rerudar {

class CookingBrain;
class CookingDishDisplay;

/// One customer: a character dressed by the level, who walks to a place in the queue and, at the counter, shows the
/// order in a bubble over the head.
class CookingOrder final : public Engine::Component {
public:
    /// Dresses the customer, who then idles.
    void Init(Ref<CookingBrain> b);
    /// Does nothing while the bubble is showing.
    void ShowOrder(const std::string& Packaging, const std::vector<std::string>& Ingridients);
    void HideOrder();
    /// Each starts its loop only when the other one is playing.
    void WalkAnimation();
    void IdleAnimation();

    bool IsWalking() const { return animState; }
    bool IsShowingOrder() const;
    Customization::SpineSkinController& Character() const { return *MyChar; }

private:
    Ref<CookingBrain> Brain;
    Ref<CookingDishDisplay> dishDisplay;
    Ref<Customization::SpineSkinController> MyChar;
    std::string WalkAnim = "walk";
    std::string IdleAnim = "idle";
    Ref<Engine::SceneObject> orderRoot;
    bool animState = false;

    ENGINE_FIELDS(CookingOrder, (), dishDisplay, MyChar, WalkAnim, IdleAnim, orderRoot)
};

} // namespace Quorbel::Rerudar

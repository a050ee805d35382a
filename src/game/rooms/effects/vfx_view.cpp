/*
 * Shows the ingredient and product pictures of one grade. SelectNewToy draws a random ingredient,
 * and ShowBox uses the same index for the product, so the two lists pair up by position. Configure
 * stores the balancer first because SetGrade reads from it, and SetGrade comes before
 * SelectNewToy, which does nothing without a grade's data.
 */
#include "game/rooms/effects/vfx_view.hpp"

#include "engine/animation/tween.hpp"
#include "engine/core/math/random.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/ui/image.hpp"
#include "game/economy/balance/balancer.hpp"
#include "game/rooms/effects/building_smoke_effect.hpp"

namespace Quorbel::Rerudar {
namespace {

constexpr Seconds ScaleTime = 200ms;

std::size_t AnyIndexOf(const std::vector<Engine::SpriteReference>& sprites)
{
    return static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(sprites.size())));
}

} // namespace

ENGINE_REGISTER_COMPONENT(VFXView);

void VFXView::Configure(Asset<Balancer> balancer)
{
    _balancer = std::move(balancer);
    SetGrade(0);
    SelectNewToy();
}

// The toy keeps its picture and index until SelectNewToy runs again, so for a while the index may
// come from the previous grade's list.
void VFXView::SetGrade(int gradeNumber)
{
    VFXData = _balancer->VFXRoomDatas.at(static_cast<std::size_t>(gradeNumber));
    if (_smokeEffect) {
        _smokeEffect->SetMaterialTexture(VFXData->Puffs);
    }
}

void VFXView::SelectNewToy()
{
    if (VFXData) {
        SelectedToy = AnyIndexOf(VFXData->Ingridients);
        _rendererPre->SetSprite(VFXData->Ingridients.at(SelectedToy).Load());
    }
}

void VFXView::ShowToy()
{
    Engine::SceneObject& toy = _rendererPre->Object();
    // Shrunk before it is switched on, so the toy does not appear at full size ahead of the tween.
    toy.Transform().SetScale(0);
    toy.SetActive(true);
    Engine::TweenScale(toy, 1, {.duration = ScaleTime, .ease = Engine::Ease::OutBack}).Forget();
}

void VFXView::HideToy()
{
    _rendererPre->Object().SetActive(false);
}

void VFXView::ShowBox()
{
    const auto& products = VFXData->Products;
    // An index with no product of its own gets a random one: with three products, toy 1 gives
    // product 1, but toy 4 gives any of them.
    _rendererPost->SetSprite(products.at(SelectedToy < products.size() ? SelectedToy : AnyIndexOf(products)).Load());

    // The last product may still be shrinking. The new one takes its place and makes its entrance from the start.
    _hidingBox.Restart();
    Engine::SceneObject& box = _rendererPost->Object();
    box.SetActive(false);
    // HideBox takes the scale down to 0, and one that was cut short may leave it part of the way.
    box.Transform().SetScale(1);
    box.SetActive(true);
}

Task<> VFXView::HideBox()
{
    co_await Engine::TweenScale(_rendererPost->Object(), 0,
                                {.duration = ScaleTime, .ease = Engine::Ease::InBack, .token = _hidingBox.Token()});
    _rendererPost->Object().SetActive(false);
}

void VFXView::ShowWorkingEffect()
{
    if (_smokeEffect) {
        _smokeEffect->SetActiveEffect(true);
    }
}

void VFXView::HideWorkingEffect()
{
    if (_smokeEffect) {
        _smokeEffect->SetActiveEffect(false);
    }
}

} // namespace Quorbel::Rerudar

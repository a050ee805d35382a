/*
 * Slides the stage to bring an object into this component's rectangle, and answers a purchase with
 * a cheer and an effect, or with a parcel. Present chooses by whether the prop already shows the
 * bought grade, and both ways end in BringIntoView, which works out the move for SlideTo. Open and
 * Close count the sheets, and the last to close sends the stage back to where Awake found it.
 */
#include "game/rooms/shop/showcase.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/tween.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/rooms/props/prop_view.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {
namespace {

using Engine::SceneObject;

constexpr Seconds SlideTime = 300ms;

/// A copy of the prefab with the target's rectangle, in front of all the room's props.
Ref<SceneObject> PlaceOver(const SceneObject& target, const Engine::Prefab& prefab, const PropView& prop)
{
    const auto copy = Engine::Instantiate(prefab, *prop.Object().Parent());
    copy->Transform().SetPivot(target.Transform().Pivot());
    copy->Transform().SetSize(target.Transform().Size());
    copy->Transform().SetWorldPosition(target.Transform().WorldPosition());
    return copy;
}

void Cheer(const SceneObject& object)
{
    if (const auto animator = object.GetComponent<Engine::Animator>()) {
        animator->SetTrigger("Cheer");
    }
}

/// The shortest move between the two bounds; for something too large to fit, the one that centres it.
float ShortestMove(float least, float most)
{
    // In a view from 0 to 100, an object at 120 to 150 has bounds of -120 and -50, so it moves by
    // -50 and ends at the edge. One at 20 to 60 has -20 and 40, so it stays.
    return least <= most ? std::clamp(0.0F, least, most) : (least + most) / 2;
}

} // namespace

ENGINE_REGISTER_COMPONENT(Showcase);

void Showcase::Open()
{
    ++_openSheets;
    BringIntoView(*_workplace);
}

void Showcase::Present(const PropView& prop, const Grade& grade, int level)
{
    if (!prop.IsShowing(grade)) {
        BringIntoView(*ParcelFor(prop, grade));
        return;
    }
    Cheer(*grade.Obj);
    const auto detail = prop.DetailChangedBy(level);
    BringIntoView(*(detail ? PlaceOver(*detail, _detailEffect, prop) : PlaceOver(*grade.Obj, _levelEffect, prop)));
}

void Showcase::Close()
{
    // Held at 0, so that a surplus Close does not cancel out the next Open.
    _openSheets = std::max(_openSheets - 1, 0);
    if (_openSheets == 0) {
        SlideTo(_restPosition);
    }
}

void Showcase::Unwrap()
{
    // The exchange empties the map before the parcels are destroyed, so a later purchase makes a
    // new parcel instead of finding an old one.
    for (const auto& [key, parcel] : std::exchange(_parcels, {})) {
        parcel->Destroy();
    }
}

void Showcase::Awake()
{
    _restPosition = _stage->Transform().Position();
}

Ref<SceneObject> Showcase::ParcelFor(const PropView& prop, const Grade& grade)
{
    // A new key gets an empty reference here, which the else branch fills in place. Further
    // purchases of the same prop find that parcel and make it cheer.
    Ref<SceneObject>& parcel = _parcels[prop.Key];
    if (parcel) {
        Cheer(*parcel);
    } else {
        parcel = PlaceOver(*grade.Obj, _parcel, prop);
    }
    return parcel;
}

void Showcase::BringIntoView(const SceneObject& target)
{
    const Engine::Rect view = Transform().WorldBounds();
    const Engine::Rect bounds = target.Transform().WorldBounds();
    const Engine::Vec2 least = view.position - bounds.position;
    const Engine::Vec2 most = view.End() - bounds.End();
    const Engine::Vec2 move{ShortestMove(least.x, most.x), ShortestMove(least.y, most.y)};
    SlideTo(_stage->Transform().Position() + move);
}

void Showcase::SlideTo(Engine::Vec2 position)
{
    Engine::TweenPosition(*_stage, position, {.duration = SlideTime, .ease = Engine::Ease::OutCubic}).Forget();
}

} // namespace Quorbel::Rerudar

/*
 * Builds the props of each room from their prefab and holds their grades against the production
 * effects and the canvas. ForEachRoom hands a rule a new copy for each room, so the zoom rule can
 * switch props on without a trace in the next check. That rule replays the purchases one by one
 * and lets the zoom settle after each.
 */
#include "content_check/inspection.hpp"
#include "content_check/rules.hpp"
#include "engine/scene/scene_builder.hpp"
#include "engine/ui/viewport.hpp"
#include "game/economy/balance/balancer.hpp"
#include "game/rooms/props/props_brain.hpp"

namespace ContentCheck {
namespace {

using namespace Quorbel::Rerudar;

/// Checks each room with a fresh copy of its props, which stands in the middle of the canvas.
void ForEachRoom(Inspection& inspection, Engine::FunctionRef<void(const Balancer&, const PropsBrain&)> check)
{
    inspection.ForEachAsset<Balancer>([&](const Balancer& room) {
        // The room's name is the address of its prefab, so the two must be renamed together.
        const auto root = Engine::SceneBuilder::BuildPrefab(Engine::Prefab(room.RoomName()));
        const auto props = root->GetComponent<PropsBrain>();
        if (!props) {
            throw std::runtime_error(fmt::format("the prefab '{}' has no PropsBrain", room.RoomName()));
        }
        check(room, *props);
    });
}

void RequireInView(const PropView& prop)
{
    const Engine::Rect screen{.size = Engine::Runtime::Get<Engine::Viewport>().Size()};
    for (const Grade& grade : prop.Grades) {
        const Engine::Rect bounds = grade.Obj->Transform().WorldBounds();
        // Two opposite corners are enough for an upright rectangle: on a screen from (0, 0) to
        // (100, 100), bounds from (90, 10) to (110, 20) fail at their end.
        if (!screen.Contains(bounds.position) || !screen.Contains(bounds.End())) {
            throw std::runtime_error(
                fmt::format("the zoom leaves grade {} of '{}' out of view", grade.GradeNumber, prop.Key));
        }
    }
}

} // namespace

void GradesHaveProductionEffects(Inspection& inspection)
{
    ForEachRoom(inspection, [](const Balancer& room, const PropsBrain& props) {
        for (const auto& prop : props.PropViews()) {
            for (const Grade& grade : prop->Grades) {
                // Three entries cover grades 0 to 2, and grade 3 fails. A negative number becomes
                // a huge one in the cast and fails as well.
                if (static_cast<std::size_t>(grade.GradeNumber) >= room.VFXRoomDatas.size()) {
                    throw std::runtime_error(
                        fmt::format("grade {} of '{}' has no production effects", grade.GradeNumber, prop->Key));
                }
            }
        }
    });
}

void ZoomShowsAllProps(Inspection& inspection)
{
    ForEachRoom(inspection, [](const Balancer&, const PropsBrain& props) {
        for (const auto& prop : props.PropViews()) {
            // Sets the starting state for all props before the first purchase, so that props still
            // to be bought do not count in the zoom.
            prop->Object().SetActive(prop->IsExistInStart);
        }
        // Props are bought in the order of the list, and the room only ever shrinks.
        for (const auto& prop : props.PropViews()) {
            prop->Object().SetActive(true);
            // Runs the zoom in steps of a sixtieth of a second until Step returns false. Measured
            // sooner, the bounds would be those of a zoom still on its way.
            for (RoomZoom zoom = props.NewZoom(); zoom.Step(Engine::Seconds(1.0 / 60));) {
            }
            // Only the prop just switched on is tested, as the zooms that follow can only shrink
            // those that passed before.
            RequireInView(*prop);
        }
    });
}

} // namespace ContentCheck

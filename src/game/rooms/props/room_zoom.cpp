#include "game/rooms/props/room_zoom.hpp"

#include "engine/core/runtime.hpp"
#include "engine/ui/viewport.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {
namespace {

/// How much smaller the step gets each second.
constexpr double Slowing = 1.0 / 500;

/// Unlike being active in the hierarchy, this also holds while the whole screen is still hidden.
bool IsSwitchedOn(const Engine::SceneObject& object, const Engine::SceneObject& room)
{
    return &object == &room || (object.IsActiveSelf() && (!object.Parent() || IsSwitchedOn(*object.Parent(), room)));
}

bool IsOnScreen(const Ref<Engine::SceneObject>& marker)
{
    const Engine::Rect screen{.size = Engine::Runtime::Get<Engine::Viewport>().Size()};
    return screen.Contains(marker->Transform().WorldPosition());
}

} // namespace

RoomZoom::RoomZoom(Ref<Engine::SceneObject> room, std::vector<Ref<Engine::SceneObject>> markers)
    : _room(std::move(room)), _targets(std::move(markers))
{
    std::erase_if(_targets, [&](const auto& marker) { return !IsSwitchedOn(*marker, *_room); });
}

bool RoomZoom::Step(Seconds frameTime)
{
    const float scale = _room->Transform().Scale().x - _step;
    if (_step <= 0 || scale < SmallestScale || std::ranges::all_of(_targets, IsOnScreen)) {
        return false;
    }
    _room->Transform().SetScale(scale);
    _step -= static_cast<float>(frameTime.count() * Slowing);
    return true;
}

} // namespace Quorbel::Rerudar

#pragma once

#include "engine/scene/scene_object.hpp"
#include "framework/prelude.hpp"

#include <vector>

namespace Quorbel::Rerudar {

/// Shrinks a room, a little each frame, until its markers are on screen. It slows as it goes, and gives up on a marker
/// that is out of reach rather than shrink the room to nothing.
class RoomZoom final {
public:
    static constexpr float SmallestScale = 0.5F;

    /// Only the markers that are switched on at this moment count.
    RoomZoom(Ref<Engine::SceneObject> room, std::vector<Ref<Engine::SceneObject>> markers);

    /// One frame's worth. False, with nothing changed, once the zoom is over.
    bool Step(Seconds frameTime);

private:
    Ref<Engine::SceneObject> _room;
    std::vector<Ref<Engine::SceneObject>> _targets;
    float _step = 0.01F;
};

} // namespace Quorbel::Rerudar

#pragma once

#include "engine/scene/scene_object.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar::Util::Velt {

/// Gives its object another's position and rotation in the world, after everything has moved for the frame.
class TransformFollower final : public Engine::Component {
public:
    Ref<Engine::SceneObject> follow;

    /// Along the world's axes, whichever way the followed object is turned.
    Engine::Vec2 shiftPos{0.0F};

    /// In degrees.
    float shiftRot = 0.0F;

private:
    void LateUpdate() override;

    ENGINE_FIELDS(TransformFollower, (), follow, shiftPos, shiftRot)
};

} // namespace Quorbel::Rerudar::Util::Velt

/*
 * Copies another object's world position and rotation, plus shifts, each frame.
 */
#include "framework/util/components/transform_follower.hpp"

#include "engine/scene/component_type.hpp"

namespace Quorbel::Rerudar::Util::Velt {
namespace {

float WorldRotation(const Ref<Engine::SceneObject>& object)
{
    // Adds up the rotations from the object to its root; a null parent ends the sum.
    return object ? object->Transform().Rotation() + WorldRotation(object->Parent()) : 0.0F;
}

} // namespace

ENGINE_REGISTER_COMPONENT(TransformFollower);

void TransformFollower::LateUpdate()
{
    Transform().SetWorldPosition(follow->Transform().WorldPosition() + shiftPos);
    // Rotation is relative to the parent: 90 followed, shift 10 and parent 30 give 70.
    Transform().SetRotation(WorldRotation(follow) + shiftRot - WorldRotation(Object().Parent()));
}

} // namespace Quorbel::Rerudar::Util::Velt

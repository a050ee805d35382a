#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace Engine {
class Image;
}

namespace Quorbel::Rerudar {

class Balancer;
class BuildingSmokeEffect;
class VFXRoomData;

/// What one character has on the bench: the "toy" is the ingredient being worked on, and the "box" the product that
/// comes of it. The pictures are those of one grade of the room's production effects.
class VFXView final : public Engine::Component {
public:
    /// Starts with the lowest grade.
    void Configure(Asset<Balancer> balancer);

    /// Throws when the room has no effects for that grade number.
    void SetGrade(int gradeNumber);

    void SelectNewToy();
    void ShowToy();
    void HideToy();
    void ShowBox();
    Task<> HideBox();
    void ShowWorkingEffect();
    void HideWorkingEffect();

private:
    Ref<Engine::Image> _rendererPre;
    Ref<Engine::Image> _rendererPost;
    OptionalRef<BuildingSmokeEffect> _smokeEffect;

    Asset<Balancer> _balancer;
    Asset<VFXRoomData> VFXData;
    std::size_t SelectedToy = 0;
    CancellationTokenSource _hidingBox;

    ENGINE_FIELDS(VFXView, (), _rendererPre, _rendererPost, _smokeEffect)
};

} // namespace Quorbel::Rerudar

#pragma once

#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

namespace Engine {
class ParticleSystem;
}

namespace Quorbel::Rerudar {

/// The answer to a purchase: the picture of what was bought jumps, and throws sparks.
class PurchasePop final : public Engine::Component {
public:
    void Play();

private:
    Ref<Engine::SceneObject> _picture;
    Ref<Engine::ParticleSystem> _sparks;

    ENGINE_FIELDS(PurchasePop, (), _picture, _sparks)
};

} // namespace Quorbel::Rerudar

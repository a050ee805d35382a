#pragma once

#include "engine/assets/content_reference.hpp"
#include "engine/scene/component.hpp"
#include "game/rooms/props/props_brain.hpp"

#include <vector>

namespace Engine {
class Image;
}

/// A tool for laying out a room: it finds the zoom at which every prop can be seen. `CreateObjects` puts a marker on
/// the outer corner of every grade of every prop; each time the component is enabled it shrinks the room, frame by
/// frame, until every active marker is inside the view. The shrinking slows as it goes, and gives up once it has come
/// to a stop, so a marker that can never be seen does not hold it for ever.
class TestNewZoomer final : public Engine::Component {
public:
    void CreateObjects();

    float StartScale = 2;

private:
    void OnEnable() override;
    Engine::Task<> Zoom();
    bool AllVisible() const;

    Engine::Ref<Engine::SceneObject> _targetRootScaler;
    Engine::OptionalRef<Quorbel::Rerudar::PropsBrain> _propsBrain;
    std::vector<Engine::Ref<Engine::Image>> _renderers;
    Engine::Prefab _spriteMarkerTemplate;
    std::vector<Engine::Ref<Engine::Image>> _targetRenderers;

    ENGINE_FIELDS(TestNewZoomer, (), _targetRootScaler, _propsBrain, _renderers, _spriteMarkerTemplate, StartScale)
};

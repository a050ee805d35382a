#pragma once

#include "engine/assets/content_reference.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene_object.hpp"
#include "framework/prelude.hpp"

#include <map>
#include <string>

namespace Quorbel::Rerudar {

class PropView;
struct Grade;

/// The room as it is seen above the open prop shop; its rectangle is the space that the sheet leaves free. It slides
/// each purchase into that space and has it answer at once. A new look is not shown until the shop has closed, so a
/// parcel waits in its place.
class Showcase final : public Engine::Component {
public:
    /// Slides the hero into view, for a sheet that opens. The room slides back when the last of them has closed.
    void Open();

    /// Answers the purchase of `level`, which belongs to `grade`.
    void Present(const PropView& prop, const Grade& grade, int level);

    /// For a sheet that closes.
    void Close();

    /// Takes the parcels away, for their contents to be shown.
    void Unwrap();

private:
    void Awake() override;

    Ref<Engine::SceneObject> ParcelFor(const PropView& prop, const Grade& grade);
    void BringIntoView(const Engine::SceneObject& target);
    void SlideTo(Engine::Vec2 position);

    Ref<Engine::SceneObject> _stage;
    Ref<Engine::SceneObject> _workplace;
    /// These two play over the prop and over a detail that has come or gone, and remove themselves.
    Engine::Prefab _levelEffect;
    Engine::Prefab _detailEffect;
    Engine::Prefab _parcel;

    Engine::Vec2 _restPosition{0.0F};
    int _openSheets = 0;
    /// By the key of the prop.
    std::map<std::string, Ref<Engine::SceneObject>> _parcels;

    ENGINE_FIELDS(Showcase, (), _stage, _workplace, _levelEffect, _detailEffect, _parcel)
};

} // namespace Quorbel::Rerudar

#pragma once

#include "engine/ui/controls/button.hpp"
#include "game/economy/balance/new_rooms_data.hpp"
#include "game/narrative/roadmap_narrative_record_player.hpp"

namespace Quorbel::Rerudar {

/// Drives the street: it says which room a building opens, and tells the tutorial where the buildings are.
class RoadmapBrain final : public Engine::Component {
public:
    using OpenRoom = std::function<void(Asset<Balancer>)>;

    void Construct(Ref<RoadmapNarrativeRecordPlayer> roadmapNarrative, Ref<NewRoomsData> config);

    /// Called once, by the screen, which does the moving.
    void LoadMap(OpenRoom openRerudar);

    void OpenBaseRerudar();

private:
    Ref<Engine::Button> _baseRerudarBtn;

    Ref<RoadmapNarrativeRecordPlayer> _roadmapNarrative;
    Ref<NewRoomsData> InjectedConfig;
    OpenRoom _baseAction;

    ENGINE_FIELDS(RoadmapBrain, (), _baseRerudarBtn)
};

} // namespace Quorbel::Rerudar

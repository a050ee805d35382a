#include "game/roadmap/roadmap_brain.hpp"

#include "engine/scene/component_type.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(RoadmapBrain);

void RoadmapBrain::Construct(Ref<RoadmapNarrativeRecordPlayer> roadmapNarrative, Ref<NewRoomsData> config)
{
    _roadmapNarrative = std::move(roadmapNarrative);
    InjectedConfig = std::move(config);
}

void RoadmapBrain::LoadMap(OpenRoom openRerudar)
{
    _roadmapNarrative->SetTargetRect(RoadmapNarrativeRecordPlayer::BaseRoomStep, _baseRerudarBtn->Object());
    _roadmapNarrative->TryToShowStartRoadmapTip();

    _baseAction = std::move(openRerudar);
    _baseRerudarBtn->OnClick().Subscribe([this] { OpenBaseRerudar(); }).AddTo(*this);
}

void RoadmapBrain::OpenBaseRerudar()
{
    if (_baseAction) {
        _baseAction(InjectedConfig->BaseRoom);
    }
}

} // namespace Quorbel::Rerudar

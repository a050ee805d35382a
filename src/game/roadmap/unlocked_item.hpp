#pragma once

#include "engine/scene/component.hpp"
#include "game/economy/balance/balancer.hpp"
#include "game/economy/bus_service.hpp"
#include "game/narrative/roadmap_narrative_record_player.hpp"
#include "game/roadmap/roadmap_save_data.hpp"
#include "services/audio/all_sounds_service.hpp"

#include <tsl/ordered_map.h>

#include <vector>

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Quorbel::Rerudar {

class ClearPopup;
class IncorporatedChosePopup;
class RoadmapRoomNotification;

/// One plot of the street. It goes from trash through clearing, cleared and building to built, and a tap does what its
/// state allows: pay to clear it, choose a room, nothing, or open the room. While a timer runs it checks it every
/// second, and moves on by itself when less than a second is left.
class UnlockedItem final : public Engine::Component {
public:
    using OpenRerudar = std::function<void(Asset<Balancer>)>;

    void Construct(Ref<RoadmapNarrativeRecordPlayer> roadmapNarrative);

    /// Leaves the plot showing its trash, with a tap that offers to clear it.
    void Configure(Ref<IBusService> busService, OpenRerudar openRerudar, Ref<IncorporatedChosePopup> popup,
                   Ref<AllSoundsService> soundService);

    void SetClearProgress(std::shared_ptr<const Timers::TimerData> timerData);
    void SetCleared();
    void SetBuildProgress(std::shared_ptr<const Timers::TimerData> timerData, Asset<Balancer> balancer);
    void SetIncorporated(Asset<Balancer> balancer);

    void TryClear();
    void TryBuild();
    void OpenRoom();

    void CheckProgress();
    /// `progress` is the share of the stage still to go.
    void UpdateProgressView(float progress, TimeSpan timeLeft);

    const std::string& NameKey() const { return _nameKey; }
    bool IsCleared() const { return _isCleared; }
    bool HasClearPopup() const { return static_cast<bool>(_clearPopup); }

private:
    void Validate() override;

    void Listen(std::function<void()> onTap);
    void EnsureBuildId();
    void ShowOnly(int trashLook);
    void FollowTimer(std::shared_ptr<const Timers::TimerData> timerData);

    std::string _nameKey;
    Ref<Engine::Button> _interact;
    Ref<Engine::Image> _currentBuilding;
    Ref<Engine::SceneObject> _translatedLogo;
    Ref<Engine::SceneObject> _progressBarObject;
    Ref<Engine::Image> _progressBarImage;
    Ref<Engine::Label> _timerText;
    /// By `ProgressGradation::ID`; the third is the cleared plot.
    std::vector<Ref<Engine::SceneObject>> _trashSprites;
    std::vector<Rerudar::ProgressGradation> _progressGradation;
    /// Set by the street that the plot stands in, which the brain holds to.
    OptionalRef<ClearPopup> _clearPopup;
    OptionalRef<RoadmapRoomNotification> MyNotification;

    Ref<RoadmapNarrativeRecordPlayer> _roadmapNarrative;
    Ref<IBusService> _busService;
    Ref<AllSoundsService> _soundService;
    Ref<IncorporatedChosePopup> _popup;
    OpenRerudar _openRoom;

    /// `TrashHold` to `ID`, in the order of the list.
    tsl::ordered_map<float, int> ProgressGradation;
    Asset<Balancer> _balancer;
    std::shared_ptr<const Timers::TimerData> _timerData;
    Subscription _tap;
    Subscription _disposable;
    bool _isCleared = false;
    /// The room's own object on the street, where it has one in place of a picture.
    Ref<Engine::SceneObject> _currentIncObject;

    ENGINE_FIELDS(UnlockedItem, (), _nameKey, _interact, _currentBuilding, _translatedLogo, _progressBarObject,
                  _progressBarImage, _timerText, _trashSprites, _progressGradation, _clearPopup, MyNotification)
};

} // namespace Quorbel::Rerudar

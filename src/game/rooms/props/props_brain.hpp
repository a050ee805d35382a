#pragma once

#include "engine/assets/content_reference.hpp"
#include "game/economy/props_saves.hpp"
#include "game/rooms/props/prop_view.hpp"
#include "game/rooms/props/room_zoom.hpp"

#include <deque>
#include <map>

namespace Game::CharacterAnimation {
class CharacterAnimationHandler;
}

namespace Quorbel::Rerudar {

class Balancer;
class IBusService;
class LocalRoomShop;

struct ConfigureRoomData {
    /// Shared with the shop, which raises the levels.
    std::shared_ptr<RoomProps> saveData;
    Asset<Balancer> balancer;
    Ref<LocalRoomShop> localRoomShop;
};

/// The root of a room's props. It shows each prop at the grade of its level, zooms out as the room fills, and keeps the
/// characters at work: the hero with the player's taps, the helpers by the clock.
class PropsBrain final : public Engine::Component {
public:
    /// Adds the props that the save lacks, at level 0, and starts the shop, which starts the room.
    void Configure(ConfigureRoomData data, Ref<IBusService> busService);

    /// A prop's place in this list is its id in the balance tables.
    const std::vector<Ref<PropView>>& PropViews() const { return _propsViews; }

    /// Empty when the room has no prop of that key.
    Ref<PropView> FindProp(const std::string& key) const;

    /// Hides what has not been bought, and replaces the pending changes of grade with those that these levels call for.
    void UpdateProps(const RoomProps& data, bool isFirst);

    /// Shows the pending changes of grade, one a frame, and then zooms out as far as the props need.
    Task<> QueuepropsUpgrade();

    /// The zoom that the props on show call for.
    RoomZoom NewZoom() const { return {_currentTransform, _renderers}; }

private:
    using Character = Ref<Game::CharacterAnimation::CharacterAnimationHandler>;

    struct QueueElement {
        Ref<PropView> CurrentView;
        Grade CurrentGrade;
    };

    void Validate() override;
    /// The room's screen disables it while it hides, and enables it again when the room comes back into view.
    void OnEnable() override { SubscribeToShop(); }
    void OnDisable() override { _handlers.clear(); }

    void SubscribeToShop();
    void AddUnsavedProps(RoomProps& data) const;
    void ShowGrade(const QueueElement& change) const;
    Task<> Zoom();

    void ClickHandler() const;
    void WorkloadHandler(float clickVelocity) const;
    void StepHelpers() const;

    std::vector<Ref<PropView>> _propsViews;
    /// What the zoom scales.
    Ref<Engine::SceneObject> _currentTransform;
    /// The zoom's markers.
    std::vector<Ref<Engine::SceneObject>> _renderers;
    /// Played over a prop whose grade has changed. It removes itself.
    Engine::Prefab UpgradeVFX;

    Character _originAnimator;
    std::vector<Character> _helpersAnimators;
    /// In milliseconds, from one step of the helpers to the next.
    int _helpersFramesRate = 500;
    std::vector<Ref<VFXView>> _charactersViews;
    /// For each workload, the tap velocity above which it holds.
    std::map<int, int> _workloadStates{{0, 5}, {1, 15}, {2, 25}};

    Ref<IBusService> _busService;
    Asset<Balancer> _balancer;
    Ref<LocalRoomShop> _shop;
    std::deque<QueueElement> _queueElements;
    CancellationTokenSource _zooming;
    std::vector<Subscription> _handlers;

    ENGINE_FIELDS(PropsBrain, (), _propsViews, _currentTransform, _renderers, UpgradeVFX, _originAnimator,
                  _helpersAnimators, _helpersFramesRate, _charactersViews, _workloadStates)
};

} // namespace Quorbel::Rerudar

#pragma once

#include "game/narrative/narrative_service.hpp"
#include "services/save/save_service.hpp"

#include <tsl/ordered_map.h>

#include <map>

namespace Quorbel::Rerudar {

/// What a room's tips point at: the tap upgrade, the prop shop, the boosters and the tap area.
enum class UpdateButtonType { SPEED_CLICK, SHOP_ROOM, BOOSTER, GENERAL_CLICK };

/// Tells each part of a room's story once, and gives three tips in the course of the player's first taps.
///
/// The container may create it before the saves have been read, so it loads its record on first use. It saves again
/// when it is destroyed, unless it was never used.
class RoomNarrativeRecordPlayer final {
public:
    static constexpr int NeedClickShowTipSpeedUpdate = 10;
    static constexpr int NeedClickShowTipShopUpdate = 60;
    static constexpr int NeedClickShowTipBusterUpdate = 170;

    RoomNarrativeRecordPlayer(Ref<INarrativeService> narrativeService, Ref<ISaveService> saveService);
    RoomNarrativeRecordPlayer(const RoomNarrativeRecordPlayer&) = delete;
    ~RoomNarrativeRecordPlayer();

    /// Plays that part of the room's story, unless it or a later one has been started before.
    void ForceNarrative(const std::string& currentRoomKey, int id);

    /// Whether the tips are over. If they are not, `TriggerClick` counts from now on.
    bool IsClickTipComplete();
    void TriggerClick();

    void AddedUpgradeButtonRect(UpdateButtonType type, Ref<Engine::SceneObject> rect);

private:
    /// The highest part started for each room, and the count of taps. What is saved holds only the parts that have
    /// been told to their end.
    using Progress = tsl::ordered_map<std::string, int>;

    Progress& Record();
    void Save();
    void AimSpotlightAt(UpdateButtonType type);

    Ref<INarrativeService> _narrativeService;
    Ref<ISaveService> _saveService;
    std::optional<Progress> _narrativesCompletedData;
    /// The highest part of each room that has been told to its end.
    Progress _told;
    std::map<UpdateButtonType, Ref<Engine::SceneObject>> _buttonsRectDictionary;
    bool _isCountingClicks = false;
};

} // namespace Quorbel::Rerudar

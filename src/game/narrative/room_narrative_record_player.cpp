/*
 * Keeps two kinds of progress in one saved map: the story part reached in each room, and a running
 * count of taps. ForceNarrative moves the record when it requests a part and `_told` when that
 * part ends. Taps count only after IsClickTipComplete has found the tips unfinished, and a tap
 * that hits a threshold plays a tip from the first room's pack.
 */
#include "game/narrative/room_narrative_record_player.hpp"

#include "engine/core/unhandled.hpp"

#include <algorithm>
#include <array>

namespace Quorbel::Rerudar {
namespace {

constexpr auto NarrativeKey = "RoomNarrative";
constexpr auto ClickCounterTipKey = "SpeedTipKey";

/// Its pack also holds the tips, in whichever room they are given.
constexpr auto FirstRoom = "Korrik";

struct Tip {
    int clicks;
    UpdateButtonType target;
    int part;
};

constexpr std::array Tips{
    Tip{RoomNarrativeRecordPlayer::NeedClickShowTipSpeedUpdate, UpdateButtonType::SPEED_CLICK, 1},
    Tip{RoomNarrativeRecordPlayer::NeedClickShowTipShopUpdate, UpdateButtonType::SHOP_ROOM, 2},
    Tip{RoomNarrativeRecordPlayer::NeedClickShowTipBusterUpdate, UpdateButtonType::BOOSTER, 3},
};

} // namespace

RoomNarrativeRecordPlayer::RoomNarrativeRecordPlayer(Ref<INarrativeService> narrativeService,
                                                     Ref<ISaveService> saveService)
    : _narrativeService(std::move(narrativeService)), _saveService(std::move(saveService))
{}

RoomNarrativeRecordPlayer::~RoomNarrativeRecordPlayer()
{
    if (_narrativesCompletedData) {
        // An exception that left a destructor would end the program, so the save runs guarded.
        Engine::Guarded([this] { Save(); });
    }
}

void RoomNarrativeRecordPlayer::ForceNarrative(const std::string& currentRoomKey, int id)
{
    // With part 2 started, parts 1 and 2 are refused and part 3 plays.
    if (const auto started = Record().find(currentRoomKey); started != Record().end() && started->second >= id) {
        return;
    }
    if (id == 0 && currentRoomKey == FirstRoom) {
        AimSpotlightAt(UpdateButtonType::GENERAL_CLICK);
    }
    Record()[currentRoomKey] = id;
    _narrativeService->Play(currentRoomKey, id, [this, currentRoomKey, id] {
        int& told = _told[currentRoomKey];
        // Keeps the higher part if an earlier one should end later; a new room's entry begins at
        // 0.
        told = std::max(told, id);
        Save();
    });
}

bool RoomNarrativeRecordPlayer::IsClickTipComplete()
{
    _isCountingClicks = Record()[ClickCounterTipKey] < NeedClickShowTipBusterUpdate;
    return !_isCountingClicks;
}

void RoomNarrativeRecordPlayer::TriggerClick()
{
    if (!_isCountingClicks) {
        return;
    }
    const int clicks = ++Record()[ClickCounterTipKey];
    _isCountingClicks = clicks < NeedClickShowTipBusterUpdate;
    // The count rises by one with each tap, so a threshold is met exactly once: tap 10 plays part
    // 1, and tap 11 plays nothing.
    if (const auto tip = std::ranges::find(Tips, clicks, &Tip::clicks); tip != Tips.end()) {
        AimSpotlightAt(tip->target);
        _narrativeService->Play(FirstRoom, tip->part);
        Save();
    }
}

void RoomNarrativeRecordPlayer::AddedUpgradeButtonRect(UpdateButtonType type, Ref<Engine::SceneObject> rect)
{
    _buttonsRectDictionary[type] = std::move(rect);
}

RoomNarrativeRecordPlayer::Progress& RoomNarrativeRecordPlayer::Record()
{
    if (!_narrativesCompletedData) {
        _narrativesCompletedData = _saveService->FastLoadEach<Progress>(NarrativeKey).value_or(Progress());
        // Whatever was saved had been told to its end, so `_told` starts from it. The tap count is
        // no story part and is taken out.
        _told = *_narrativesCompletedData;
        _told.erase(ClickCounterTipKey);
    }
    return *_narrativesCompletedData;
}

// A part that was started but has not ended is left out, so that a game ended in the middle of it tells it again.
void RoomNarrativeRecordPlayer::Save()
{
    Progress saved;
    for (const auto& [key, value] : Record()) {
        if (key == ClickCounterTipKey) {
            saved.emplace(key, value);
        } else if (const auto told = _told.find(key); told != _told.end()) {
            // With part 2 started and part 1 told, 1 is saved; a room with nothing told gets no
            // entry.
            saved.emplace(key, told->second);
        }
    }
    _saveService->FastSave(NarrativeKey, saved);
}

void RoomNarrativeRecordPlayer::AimSpotlightAt(UpdateButtonType type)
{
    if (const auto target = _buttonsRectDictionary.find(type); target != _buttonsRectDictionary.end()) {
        _narrativeService->SetBlackEffectRect(target->second);
    }
}

} // namespace Quorbel::Rerudar

#pragma once

#include "engine/ui/controls/button.hpp"
#include "game/economy/balance/new_rooms_data.hpp"
#include "game/economy/bus_service.hpp"
#include "game/narrative/roadmap_narrative_record_player.hpp"
#include "game/roadmap/roadmap_save_data.hpp"
#include "services/audio/all_sounds_service.hpp"
#include "services/save/save_service.hpp"

#include <vector>

namespace Quorbel::Rerudar {

class ClearPopup;
class IncorporatedChosePopup;
class UnlockedItem;

/// Drives the street: the plots and what each shows, the buttons of the rooms that do not stand on a plot, and where
/// the tutorial points. A plot's state is worked out afresh on every load from three records: the plots paid for, their
/// timers in the money store, and the rooms' build ids.
class RoadmapBrain final : public Engine::Component {
public:
    using OpenRoom = std::function<void(Asset<Balancer>)>;

    // The thresholds of the street's tutorial: the coins' income that leads to the bank, and the gems that lead from it
    // to the heaps. The tutorial applies them.
    static constexpr float NeedSoftCurrencyIncomeToShowBankTip =
        RoadmapNarrativeRecordPlayer::NeedSoftCurrencyIncomeToShowBankTip;
    static constexpr float NeedBucksToShowBankTip = RoadmapNarrativeRecordPlayer::NeedBucksToShowBankTip;

    void Construct(Ref<ISaveService> saveService, Ref<IBusService> busService, Ref<AllSoundsService> soundService,
                   Ref<RoadmapNarrativeRecordPlayer> roadmapNarrative, Ref<NewRoomsData> config);

    /// Called once, by the screen, which does the moving.
    void LoadMap(OpenRoom openRerudar, std::function<void()> avatarRoomAction);

    Observable<> OpenMiniGamesObservable() const { return _miniGamesButton->OnClick(); }
    void OpenBaseRerudar();
    void OpenAvatarRoom();

    /// The number of the next clearing, counted from 1.
    int GetClearedID() const { return static_cast<int>(_roadmapSaveData.size()) + 1; }
    void SetClearTrashName(const std::string& name);
    void SaveData(const std::string& trashName, const std::string& roomName);

    const std::vector<RoadmapSaveData>& Plots() const { return _roadmapSaveData; }

private:
    void Validate() override;

    void BuildRoadmap();
    void RestorePlot(UnlockedItem& plot);
    void Save();

    std::string _roadmapSaveKey;
    Ref<IncorporatedChosePopup> _chosePopup;
    std::vector<Ref<UnlockedItem>> _btns;
    Ref<ClearPopup> _clearPopup;
    Ref<Engine::Button> _baseRerudarBtn;
    Ref<Engine::Button> _playerAvatarBtn;
    Ref<Engine::Button> _miniGamesButton;
    Ref<Engine::SceneObject> _bankTransform;
    Ref<Engine::SceneObject> _trashTransform;

    Ref<ISaveService> _saveService;
    Ref<IBusService> _busService;
    Ref<AllSoundsService> _soundService;
    Ref<RoadmapNarrativeRecordPlayer> _roadmapNarrative;
    Ref<NewRoomsData> InjectedConfig;

    std::vector<RoadmapSaveData> _roadmapSaveData;
    OpenRoom _baseAction;
    std::function<void()> _openAvatarRoomAction;

    ENGINE_FIELDS(RoadmapBrain, (), _roadmapSaveKey, _chosePopup, _btns, _clearPopup, _baseRerudarBtn, _playerAvatarBtn,
                  _miniGamesButton, _bankTransform, _trashTransform)
};

} // namespace Quorbel::Rerudar

#pragma once

#include "game/economy/bus_service.hpp"
#include "game/narrative/narrative_service.hpp"
#include "services/save/save_service.hpp"

#include <map>

namespace Quorbel::Rerudar {

/// Leads the player through the tutorials of the roadmap and the bank. A step counts as taken once it has started, but
/// is saved only when it has played to its end, so one that was cut short comes again in the next run. A step whose
/// spotlight target has not been registered, or is not on screen, does not start.
///
/// The container may create it before the saves have been read, so it loads its record on first use.
class RoadmapNarrativeRecordPlayer final {
public:
    /// The roadmap's steps, which are also the ids of their targets.
    static constexpr int BaseRoomStep = 0;
    static constexpr int BankStep = 1;
    static constexpr int ClearGarbageStep = 2;
    static constexpr int BuildStep = 3;

    /// The targets of the bank's two steps.
    static constexpr int BankRowTarget = 4;
    static constexpr int CurrencyExchangeTarget = 5;

    static constexpr float NeedSoftCurrencyIncomeToShowBankTip = 10;
    static constexpr float NeedBucksToShowBankTip = 40;

    RoadmapNarrativeRecordPlayer(Ref<INarrativeService> narrativeService, Ref<ISaveService> saveService,
                                 Ref<IBusService> busService);

    void SetTargetRect(int stepId, Ref<Engine::SceneObject> rect);

    /// The roadmap has been loaded.
    void TryToShowStartRoadmapTip();
    /// The bank has opened.
    void TryToShowStartBankTip();
    /// The bank has closed.
    void TryToShowClearGarbageTip();
    /// A plot has been cleared.
    void TryToShowBuildTip();

    void ForceNarrative(int id);
    void ForceBankNarrative(int id, std::function<void()> action = {});

private:
    struct Progress {
        int _narrativesCompletedStep;
        int _bankStepCompleted;
    };

    Progress& Record();
    bool AimSpotlightAt(int targetId);
    Task<> ShowExchangeTipSoon();

    Ref<INarrativeService> _narrativeService;
    Ref<ISaveService> _saveService;
    Ref<IBusService> _busService;
    std::optional<Progress> _progress;
    std::map<int, Ref<Engine::SceneObject>> _targetRectDicitonary;
};

} // namespace Quorbel::Rerudar

/*
 * Decides when a tutorial step of the roadmap or the bank may start, and keeps the progress of
 * both. The TryTo methods compare the record in memory with their own conditions and hand the step
 * to a Force method. That aims the spotlight, moves the record forward and requests the part, in
 * this order; the save follows in the part's callback.
 */
#include "game/narrative/roadmap_narrative_record_player.hpp"

#include "engine/scene/scene_object.hpp"

namespace Quorbel::Rerudar {
namespace {

// Each names both a save and a pack.
constexpr auto NarrativeKey = "TutorRM";
constexpr auto NarrativeBankKey = "TutorBankRM";

constexpr int NotStarted = -1;
constexpr int BankRowStep = 0;
constexpr int CurrencyExchangeStep = 1;
constexpr auto PauseBetweenBankSteps = 500ms;

} // namespace

RoadmapNarrativeRecordPlayer::RoadmapNarrativeRecordPlayer(Ref<INarrativeService> narrativeService,
                                                           Ref<ISaveService> saveService, Ref<IBusService> busService)
    : _narrativeService(std::move(narrativeService)),
      _saveService(std::move(saveService)),
      _busService(std::move(busService))
{}

void RoadmapNarrativeRecordPlayer::SetTargetRect(int stepId, Ref<Engine::SceneObject> rect)
{
    _targetRectDicitonary[stepId] = std::move(rect);
}

void RoadmapNarrativeRecordPlayer::TryToShowStartRoadmapTip()
{
    // A new record of -1 lies below the first step and starts step 0. At 0, an income of 10 or
    // more starts step 1, and from 1 on neither branch applies.
    if (Record()._narrativesCompletedStep < BaseRoomStep) {
        ForceNarrative(BaseRoomStep);
    } else if (Record()._narrativesCompletedStep == BaseRoomStep &&
               _busService->GetCurrentCPS("Coins") >= NeedSoftCurrencyIncomeToShowBankTip) {
        ForceNarrative(BankStep);
    }
}

void RoadmapNarrativeRecordPlayer::TryToShowStartBankTip()
{
    if (Record()._narrativesCompletedStep == BankStep && Record()._bankStepCompleted == BankRowStep) {
        ForceBankNarrative(BankRowStep, [this] { ShowExchangeTipSoon().Forget(); });
    }
}

void RoadmapNarrativeRecordPlayer::TryToShowClearGarbageTip()
{
    if (Record()._narrativesCompletedStep < ClearGarbageStep &&
        _busService->GetCurrentCoins("DozOduzi") >= NeedBucksToShowBankTip) {
        ForceNarrative(ClearGarbageStep);
    }
}

void RoadmapNarrativeRecordPlayer::TryToShowBuildTip()
{
    if (Record()._narrativesCompletedStep < BuildStep) {
        ForceNarrative(BuildStep);
    }
}

void RoadmapNarrativeRecordPlayer::ForceNarrative(int id)
{
    if (AimSpotlightAt(id)) {
        // Set before the part is requested, because the request may wait its turn and the same
        // trigger could otherwise ask for it twice.
        Record()._narrativesCompletedStep = id;
        // Saves the captured id, not the record, which may have moved on to a later step by the
        // time this part ends.
        _narrativeService->Play(NarrativeKey, id, [this, id] { _saveService->FastSave(NarrativeKey, id); });
    }
}

void RoadmapNarrativeRecordPlayer::ForceBankNarrative(int id, std::function<void()> action)
{
    // The bank's targets share the map with the roadmap's 0 to 3, so step 0 looks up target 4 and
    // step 1 target 5.
    if (AimSpotlightAt(BankRowTarget + id)) {
        Record()._bankStepCompleted = id;
        _narrativeService->Play(NarrativeBankKey, id, [this, id, action = std::move(action)] {
            if (action) {
                action();
            }
            _saveService->FastSave(NarrativeBankKey, id);
        });
    }
}

RoadmapNarrativeRecordPlayer::Progress& RoadmapNarrativeRecordPlayer::Record()
{
    if (!_progress) {
        _progress = Progress{._narrativesCompletedStep = _saveService->FastLoad<int>(NarrativeKey).value_or(NotStarted),
                             ._bankStepCompleted = _saveService->FastLoad<int>(NarrativeBankKey).value_or(BankRowStep)};
    }
    return *_progress;
}

bool RoadmapNarrativeRecordPlayer::AimSpotlightAt(int targetId)
{
    // A step whose target is not registered yet, has gone from the screen or is hidden would leave the player looking
    // at nothing. It starts once the target is there.
    const auto target = _targetRectDicitonary.find(targetId);
    if (target == _targetRectDicitonary.end() || !target->second || !target->second->IsActiveInHierarchy()) {
        return false;
    }
    _narrativeService->SetBlackEffectRect(target->second);
    return true;
}

Task<> RoadmapNarrativeRecordPlayer::ShowExchangeTipSoon()
{
    co_await Delay(PauseBetweenBankSteps);
    // If the target is hidden by now, the record stays at 0, and the next opening of the bank may
    // begin with the row step again.
    ForceBankNarrative(CurrencyExchangeStep);
}

} // namespace Quorbel::Rerudar

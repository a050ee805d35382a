/*
 * Loads the paid plots, wires the two popups to them and sets each plot of the street to the state
 * that its record and timers give. Afterwards the popups report back: SetClearTrashName adds a
 * record when a clearing is paid, and SaveData puts the chosen room into it. Both change the list
 * in memory first and then save the whole of it under one key. The length of that list also
 * numbers the next clearing, which sets its price and duration.
 */
#include "game/roadmap/roadmap_brain.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/serialization/json/json.hpp"
#include "game/roadmap/clear_popup.hpp"
#include "game/roadmap/incorporated_chose_popup.hpp"
#include "game/roadmap/unlocked_item.hpp"

#include <algorithm>
#include <set>

namespace Quorbel::Rerudar {
namespace {

/// The plots paid for, record by record: a damaged one is left out, and the others are kept.
std::vector<RoadmapSaveData> LoadPlots(const ISaveService& saveService, const std::string& key)
{
    return saveService
        .FastLoadWith<std::vector<RoadmapSaveData>>(
            key,
            [&key](const Engine::Json::Value& json, std::vector<RoadmapSaveData>& plots) {
                for (const Engine::Json::Value& item : json.Items()) {
                    try {
                        // The element is added before it is read, so a failed read leaves a
                        // half-filled one at the end, which the handler removes. Three records
                        // with a damaged second one load as the first and the third.
                        Engine::Json::Read(item, plots.emplace_back());
                    } catch (const Engine::Json::Error& error) {
                        plots.pop_back();
                        Log::Error("Failed to deserialize a plot of key '{}': {}", key, error.what());
                    }
                }
            })
        .value_or(std::vector<RoadmapSaveData>());
}

} // namespace

ENGINE_REGISTER_COMPONENT(RoadmapBrain);

void RoadmapBrain::Construct(Ref<ISaveService> saveService, Ref<IBusService> busService,
                             Ref<AllSoundsService> soundService, Ref<RoadmapNarrativeRecordPlayer> roadmapNarrative,
                             Ref<NewRoomsData> config)
{
    _saveService = std::move(saveService);
    _busService = std::move(busService);
    _soundService = std::move(soundService);
    _roadmapNarrative = std::move(roadmapNarrative);
    InjectedConfig = std::move(config);
}

void RoadmapBrain::Validate()
{
    if (_roadmapSaveKey.empty()) {
        throw std::invalid_argument("the street needs `_roadmapSaveKey`");
    }
    std::set<std::string, std::less<>> keys;
    for (const Ref<UnlockedItem>& plot : _btns) {
        // Plot keys find the saved record and name both timers, so two plots with one key would
        // share their state. The insert reports a repeated key through `second`.
        if (plot->NameKey().empty() || !keys.insert(plot->NameKey()).second) {
            throw std::invalid_argument(fmt::format("the plot key '{}' is empty or taken", plot->NameKey()));
        }
        if (!plot->HasClearPopup()) {
            throw std::invalid_argument(fmt::format("the plot '{}' has no `_clearPopup`", plot->NameKey()));
        }
    }
}

void RoadmapBrain::LoadMap(OpenRoom openRerudar, std::function<void()> avatarRoomAction)
{
    _clearPopup->Configure(_busService);
    // Has to run before the choice popup is configured, which marks the rooms in this list as
    // bought, and before BuildRoadmap, which restores the plots from it.
    _roadmapSaveData = LoadPlots(*_saveService, _roadmapSaveKey);

    _roadmapNarrative->SetTargetRect(RoadmapNarrativeRecordPlayer::BaseRoomStep, _baseRerudarBtn->Object());
    _roadmapNarrative->SetTargetRect(RoadmapNarrativeRecordPlayer::BankStep, _bankTransform);
    _roadmapNarrative->SetTargetRect(RoadmapNarrativeRecordPlayer::ClearGarbageStep, _trashTransform);
    _roadmapNarrative->SetTargetRect(RoadmapNarrativeRecordPlayer::BuildStep, _trashTransform);
    _roadmapNarrative->TryToShowStartRoadmapTip();

    _chosePopup->Configure(
        InjectedConfig, _busService,
        [brain = Ref<RoadmapBrain>(*this)](const std::string& plot, const std::string& room) {
            if (brain) {
                brain->SaveData(plot, room);
            }
        },
        _roadmapSaveData, _soundService);

    // Set before BuildRoadmap, because RestorePlot hands `_baseAction` to each plot.
    _baseAction = std::move(openRerudar);
    _openAvatarRoomAction = std::move(avatarRoomAction);
    BuildRoadmap();

    _baseRerudarBtn->OnClick().Subscribe([this] { OpenBaseRerudar(); }).AddTo(*this);
    _playerAvatarBtn->OnClick().Subscribe([this] { OpenAvatarRoom(); }).AddTo(*this);
}

void RoadmapBrain::OpenBaseRerudar()
{
    if (_baseAction) {
        _baseAction(InjectedConfig->BaseRoom);
    }
}

void RoadmapBrain::OpenAvatarRoom()
{
    if (_openAvatarRoomAction) {
        _openAvatarRoomAction();
    }
}

void RoadmapBrain::SetClearTrashName(const std::string& name)
{
    // A second record for the same plot would raise the number, and so the price, of the next
    // clearing. For a known plot the list is just saved again.
    if (std::ranges::find(_roadmapSaveData, name, &RoadmapSaveData::BuildKey) == _roadmapSaveData.end()) {
        _roadmapSaveData.push_back({.BuildKey = name});
    }
    Save();
}

void RoadmapBrain::SaveData(const std::string& trashName, const std::string& roomName)
{
    auto record = std::ranges::find(_roadmapSaveData, trashName, &RoadmapSaveData::BuildKey);
    if (record == _roadmapSaveData.end()) {
        record = _roadmapSaveData.insert(record, {.BuildKey = trashName});
    }
    record->RoomKey = roomName;
    const auto plot = std::ranges::find(_btns, trashName, &UnlockedItem::NameKey);
    // The build timer has to be set by now, as its data is shown here. A key with no plot in the
    // street is still recorded and saved.
    if (plot != _btns.end()) {
        (*plot)->SetBuildProgress(_busService->GetTimerData(IncorpBuildTimerKey(trashName)),
                                  InjectedConfig->Find(roomName));
    }
    Save();
}

void RoadmapBrain::BuildRoadmap()
{
    for (const Ref<UnlockedItem>& plot : _btns) {
        RestorePlot(*plot);
    }
}

void RoadmapBrain::RestorePlot(UnlockedItem& plot)
{
    plot.Configure(_busService, _baseAction, _chosePopup, _soundService);
    const auto record = std::ranges::find(_roadmapSaveData, plot.NameKey(), &RoadmapSaveData::BuildKey);
    if (record == _roadmapSaveData.end()) {
        return;
    }
    // A room that has been paid for stands on its plot even when a timer has gone missing, for it could not be bought
    // again. One that the game no longer has leaves a plot that can be built on again.
    if (const Asset<Balancer> room = record->RoomKey.empty() ? nullptr : InjectedConfig->Find(record->RoomKey)) {
        const auto building = _busService->GetTimerData(IncorpBuildTimerKey(plot.NameKey()));
        // A running timer shows the building in progress; a finished one, like a missing one,
        // shows the room itself.
        if (building && building->IsActive) {
            plot.SetBuildProgress(building, room);
        } else {
            plot.SetIncorporated(room);
        }
        return;
    }
    const auto clearing = _busService->GetTimerData(TrashClearTimerKey(plot.NameKey()));
    // An active timer means that the clearing is still going on, an inactive one that the plot is
    // cleared. With no timer at all the plot stays as Configure left it.
    if (clearing && clearing->IsActive) {
        plot.SetClearProgress(clearing);
    } else if (clearing) {
        plot.SetCleared();
    }
}

void RoadmapBrain::Save()
{
    _saveService->SaveAsync(_roadmapSaveKey, _roadmapSaveData).Forget();
}

} // namespace Quorbel::Rerudar

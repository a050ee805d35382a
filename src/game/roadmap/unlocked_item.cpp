/*
 * Takes one plot from trash to finished room by switching its sprites, progress bar and tap
 * handler together. `Configure` has to run first, because the `Set…` methods use the services it
 * stores. `SetClearProgress` and `SetBuildProgress` hand a timer to `FollowTimer`, which runs
 * `CheckProgress` at once and then every second. `CheckProgress` redraws the bar, or ends the
 * stage by calling `SetCleared` or `SetIncorporated`. Which of the two follows depends on
 * `_isCleared`, the flag that tells a clearing timer from a building one.
 */
#include "game/roadmap/unlocked_item.hpp"

#include "engine/reactive/interval.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/util/countdown_text.hpp"
#include "game/roadmap/clear_popup.hpp"
#include "game/roadmap/incorporated_chose_popup.hpp"
#include "game/roadmap/roadmap_room_notification.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {
namespace {

constexpr int ClearedLook = 2;

} // namespace

ENGINE_REGISTER_COMPONENT(UnlockedItem);

void UnlockedItem::Construct(Ref<RoadmapNarrativeRecordPlayer> roadmapNarrative)
{
    _roadmapNarrative = std::move(roadmapNarrative);
}

void UnlockedItem::Validate()
{
    if (_trashSprites.size() <= ClearedLook) {
        throw std::invalid_argument("a plot needs its cleared look, the third of `_trashSprites`");
    }
    for (const Rerudar::ProgressGradation& gradation : _progressGradation) {
        // The test for a negative ID has to stand on its own: `std::cmp_greater_equal` compares
        // true values, so -1 against a size of 3 is false and would pass.
        if (gradation.ID < 0 || std::cmp_greater_equal(gradation.ID, _trashSprites.size())) {
            throw std::invalid_argument(fmt::format("the trash look {} is not among `_trashSprites`", gradation.ID));
        }
    }
}

void UnlockedItem::Configure(Ref<IBusService> busService, OpenRerudar openRerudar, Ref<IncorporatedChosePopup> popup,
                             Ref<AllSoundsService> soundService)
{
    // Emptied first so that a second call keeps no old thresholds. Where two entries share a
    // threshold, `try_emplace` keeps the first.
    ProgressGradation.clear();
    for (const Rerudar::ProgressGradation& gradation : _progressGradation) {
        ProgressGradation.try_emplace(gradation.TrashHold, gradation.ID);
    }
    _disposable = {};
    _busService = std::move(busService);
    _openRoom = std::move(openRerudar);
    _popup = std::move(popup);
    _soundService = std::move(soundService);
    Listen([this] { TryClear(); });
    _progressBarObject->SetActive(false);
}

void UnlockedItem::SetClearProgress(std::shared_ptr<const Timers::TimerData> timerData)
{
    _progressBarObject->SetActive(true);
    // An empty function only removes the tap, so a plot that is being cleared does not react.
    Listen({});
    _popup->UpdMoneViews();
    FollowTimer(std::move(timerData));
}

void UnlockedItem::SetCleared()
{
    _isCleared = true;
    _currentBuilding->SetEnabled(false);
    ShowOnly(ClearedLook);
    _translatedLogo->SetActive(false);
    _currentBuilding->SetNativeSize();
    Listen([this] { TryBuild(); });
    _roadmapNarrative->TryToShowBuildTip();
}

void UnlockedItem::SetBuildProgress(std::shared_ptr<const Timers::TimerData> timerData, Asset<Balancer> balancer)
{
    // Has to come first, because it sets `_isCleared`, which makes `CheckProgress` read the
    // timer's end as the end of building, and because it installs the build tap that the deny
    // sound below replaces. `FollowTimer` comes last: a timer already over goes straight to
    // `SetIncorporated`, whose tap must not be overwritten.
    SetCleared();
    _balancer = std::move(balancer);
    EnsureBuildId();
    _popup->UpdMoneViews();
    _progressBarObject->SetActive(true);
    Listen([this] { _soundService->PlaySound(ESoundType::Deny); });
    FollowTimer(std::move(timerData));
}

void UnlockedItem::SetIncorporated(Asset<Balancer> balancer)
{
    _progressBarObject->SetActive(false);
    // A balancer kept from `SetBuildProgress` wins over the argument.
    if (!_balancer) {
        _balancer = std::move(balancer);
    }
    EnsureBuildId();
    // No index equals -1, so this hides every trash look.
    ShowOnly(-1);
    _progressBarImage->SetEnabled(false);
    _currentBuilding->SetSprite(_balancer->RoadmapBuilding.Load());
    // Without this a repeated call would leave the earlier room object standing beside the new
    // one.
    if (_currentIncObject) {
        _currentIncObject->Destroy();
        _currentIncObject = {};
    }
    if (_balancer->RoadmapBuildingTemplate) {
        _currentIncObject = Engine::Instantiate(_balancer->RoadmapBuildingTemplate, _currentBuilding->Object());
        // Only the image is switched off, not its object, which is the parent of the instance just
        // made.
        _currentBuilding->SetEnabled(false);
    } else {
        _currentBuilding->SetEnabled(true);
    }
    _translatedLogo->SetActive(false);
    _currentBuilding->SetNativeSize();
    Listen([this] { OpenRoom(); });
    if (MyNotification) {
        MyNotification->SetBalancer(_balancer);
        MyNotification->UpdateNotification();
    }
}

void UnlockedItem::TryClear()
{
    _soundService->PlaySound(ESoundType::UiClick);
    _clearPopup->Open(_nameKey, *this);
}

void UnlockedItem::TryBuild()
{
    _popup->Open(_nameKey);
}

void UnlockedItem::OpenRoom()
{
    if (_openRoom) {
        _openRoom(_balancer);
    }
}

void UnlockedItem::CheckProgress()
{
    const TimeSpan left = _timerData->EndTime() - Time::Now();
    if (left >= 1s) {
        // With a duration of 60 and 15 seconds left the share is 0.25, and the bar is filled to
        // 0.75. A duration of zero counts as a whole stage to go, which avoids the division.
        const double duration = _timerData->Duration;
        // A clock set back leaves more than the whole stage to go.
        const double share = duration > 0 ? std::clamp(Seconds(left).count() / duration, 0.0, 1.0) : 1.0;
        UpdateProgressView(static_cast<float>(share), left);
        return;
    }
    if (_isCleared) {
        if (_balancer) {
            SetIncorporated(_balancer);
        }
    } else {
        SetCleared();
    }
    // `FollowTimer` reads this flag to learn that the stage is over.
    _progressBarObject->SetActive(false);
    _disposable = {};
}

void UnlockedItem::UpdateProgressView(float progress, TimeSpan timeLeft)
{
    if (!_isCleared) {
        // The last entry passed in list order wins, so the list has to rise. With 0.2 giving look
        // 0 and 0.5 giving look 1, a `progress` of 0.4 means 0.6 done, which passes both and shows
        // look 1.
        int look = 0;
        for (const auto& [trashHold, id] : ProgressGradation) {
            if (1.0F - progress > trashHold) {
                look = id;
            }
        }
        _currentBuilding->SetEnabled(false);
        ShowOnly(look);
    }
    _translatedLogo->SetActive(false);
    _progressBarImage->SetFillAmount(1.0F - progress);
    _timerText->SetText(Util::CountdownText(timeLeft));
    _progressBarObject->SetActive(true);
}

void UnlockedItem::Listen(std::function<void()> onTap)
{
    _tap = {};
    if (onTap) {
        _tap = _interact->OnClick().Subscribe(std::move(onTap));
    }
}

void UnlockedItem::EnsureBuildId()
{
    // An id already stored is left alone, so showing the same room again does not assign a new
    // one.
    if (!_busService->GetRoomBuildId(_balancer->_moneyKey(), _balancer->RoomName())) {
        _busService->SetRoomBuildId(_balancer->_moneyKey(), _balancer->RoomName());
    }
}

void UnlockedItem::ShowOnly(int trashLook)
{
    for (std::size_t look = 0; look < _trashSprites.size(); ++look) {
        _trashSprites[look]->SetActive(std::cmp_equal(look, trashLook));
    }
}

void UnlockedItem::FollowTimer(std::shared_ptr<const Timers::TimerData> timerData)
{
    _timerData = std::move(timerData);
    CheckProgress();
    // If the timer had already run out, `CheckProgress` has hidden the bar, and no interval is
    // started.
    if (_progressBarObject->IsActiveSelf()) {
        _disposable = Engine::Interval(1s).Subscribe([this] { CheckProgress(); });
    }
}

} // namespace Quorbel::Rerudar

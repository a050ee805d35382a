/*
 * Runs the chest screen from the moment a chest is handed over until the player leaves. Spin picks
 * the stopping point, rolls and grants the reward, and starts the strip; FixedUpdate moves the
 * strip until it reaches that point, and FinishScrolling then shows the result and the exit. The
 * advert path only sets flags, which Update turns into a new spin button or a notice. SetChestData
 * must come before a spin, and canSpin keeps a second one from starting while the strip moves.
 */
#include "game/events/chest/chest_open_screen.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/math/random.hpp"
#include "engine/core/time/frame_loop.hpp"
#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/util/numbers_formater.hpp"
#include "game/events/rewards/chest_spins.hpp"
#include "game/navigation/visual_clouds_blocker.hpp"

#include <cmath>
#include <stdexcept>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(ChestOpenScreen);

namespace {

constexpr const char* OpenParameter = "open";

// Returns the target itself once it is within reach, so the result can be compared exactly: from 8
// toward 10 with a limit of 4 gives 10, while from 0 it gives 4.
float MoveTowards(float from, float to, float most)
{
    return std::abs(to - from) <= most ? to : from + std::copysign(most, to - from);
}

} // namespace

void ChestOpenScreen::Construct(Ref<IBusService> busService, Ref<View::IMainScreenService> mainScreenService,
                                Ref<IAdvertisementService> advertisementService,
                                Ref<Peristence::ISaveService> saveService, Ref<IUnlocksManager> unlocksManager,
                                Ref<IAdDisplayManager> adDisplayManager)
{
    _busService = std::move(busService);
    _mainScreenService = std::move(mainScreenService);
    _advertisementService = std::move(advertisementService);
    _saveService = std::move(saveService);
    _unlocksManager = std::move(unlocksManager);
    _adDisplayManager = std::move(adDisplayManager);
}

// The buttons are wired once, so a chest given twice does not spin twice a press.
Task<> ChestOpenScreen::InitializeAsync()
{
    co_await ABaseScreen::InitializeAsync();
    Add(ExitButton->OnClick().Subscribe([this] { ExitClick(); }));
    Add(SpinButton->OnClick().Subscribe([this] { Spin(); }));
    Add(ADSpinButton->OnClick().Subscribe([this] { TryADSpin().Forget(); }));
    SpinButton->Object().SetActive(false);
    ADSpinButton->Object().SetActive(false);
    ExitButton->Object().SetActive(false);
    DuplicateGroup->SetActive(false);
    NoAdsLoadedMessage->SetActive(false);
    ResultGroup->SetActive(false);
}

void ChestOpenScreen::Validate()
{
    // FixedUpdate takes a remainder by the number of tiles, so an empty strip would divide by
    // zero.
    if (StripeIconsCapacity < 1) {
        throw std::invalid_argument("StripeIconsCapacity is below 1");
    }
}

Observable<> ChestOpenScreen::OnClose() const
{
    // Closing is the exit click itself, the same press on which ExitClick lets adverts go again.
    return ExitButton->OnClick();
}

void ChestOpenScreen::SetChestData(Asset<EventRewardChestSO> Chest)
{
    CurrentChest = std::move(Chest);
    // Clearing the advert mark lets each new chest offer its own advert spin.
    wasSpunOnce = wasSpunOnceAD = false;
    canSpin = true;
    ShowChestLook();
    PrePopulate();
    SpinButton->Object().SetActive(true);
    ExitButton->Object().SetActive(false);
    ADSpinButton->Object().SetActive(false);
    DuplicateGroup->SetActive(false);
    EventRewardChestSO::SetupServices(_saveService);
    _adDisplayManager->LockAd();
    // It may have come behind the cloud, as the street brings a chest that is owed a spin.
    VisualCloudsBlocker::Uncover().Forget();
}

void ChestOpenScreen::PrePopulate()
{
    // The strip is built anew for each chest. The separate target tile is not in this list and is
    // reused.
    for (const Ref<EventRewardDisplay>& tile : SpinningRewards) {
        tile->Object().Destroy();
    }
    SpinningRewards.clear();
    for (int i = 0; i < StripeIconsCapacity; ++i) {
        const Ref<EventRewardDisplay> tile = NewTile();
        tile->SetReward(CurrentChest->GetRandomReward());
        SpinningRewards.push_back(tile);
        Place(*tile, SlotWidth() * static_cast<float>(i));
    }
}

void ChestOpenScreen::Spin()
{
    if (!canSpin || !CurrentChest) {
        return;
    }
    ChestAnimator->SetBool(OpenParameter, false);
    canSpin = false;

    // The width of a tile without the gap, so that the stop falls on the tile and not between two.
    const float w = SlotWidth() - TileGap;
    targetSlotPos = Engine::Random::Range(FirstTargetSlot, TargetSlotsEnd);
    // Keeps the cursor at least a tenth of the tile's width away from either edge.
    const float p = Engine::Random::Range(0.1F, 0.9F);
    // The scroll distance that brings the chosen point of the target tile under the cursor. With
    // tiles 100 wide, slot 50, p at 0.5 and the cursor at 300, it is 102 * 50 + 50 - 300 = 4850.
    // The tile then rests at 5100 - 4850 = 250, and its middle is at 300.
    targetPixelPos = SlotWidth() * static_cast<float>(targetSlotPos) + w * p - CursorObject->Transform().Position().x;

    const Asset<EventRewardSO> result = CurrentChest->RollChest();
    // In the frame of the roll and of its reward, so that a spin is neither given twice nor lost.
    ChestSpins::Take(*_saveService, CurrentChest->Address());
    if (!targetDisplay) {
        targetDisplay = NewTile();
    }
    Place(*targetDisplay, SlotWidth() * static_cast<float>(targetSlotPos));
    if (result) {
        targetDisplay->SetReward(result);
    }

    // Must come before GiveReward, which shows the group again for a duplicate.
    DuplicateGroup->SetActive(false);
    GiveReward(result);
    if (result) {
        ChestResultReward->SetReward(result);
    }

    wasSpunOnce = true;
    SpinButton->Object().SetActive(false);
    ADSpinButton->Object().SetActive(false);
    ExitButton->Object().SetActive(false);
    ResultGroup->SetActive(false);
    StartScrolling();
    ExitButton->SetInteractable(false);
    // Drops the countdown left by an earlier spin, which would otherwise make the exit usable
    // while the strip is moving.
    _exitRoutine.reset();
}

// Tries the reward kinds in turn. An empty roll, or a kind not listed here, fails each cast and
// gives nothing.
void ChestOpenScreen::GiveReward(const Asset<EventRewardSO>& rew)
{
    if (const auto currency = std::dynamic_pointer_cast<const EventRewardCurrencySO>(rew)) {
        _busService->AddCoins(currency->CurrencyReward->MoneyKey, static_cast<float>(currency->RewardCount()));
    } else if (const auto scaled = std::dynamic_pointer_cast<const EventRewardCPSCurrencySO>(rew)) {
        _busService->AddCoins(scaled->CurrencyReward->MoneyKey, static_cast<float>(scaled->RewardCount()));
    } else if (const auto clothes = std::dynamic_pointer_cast<const EventRewardClothesSO>(rew)) {
        const ASpineSkinItem& item = *clothes->ItemObject;
        // An item the player owns is paid out in the duplicate currency instead of being unlocked
        // again.
        if (_unlocksManager->IsItemUnlocked(item.SlotId(), item.Id())) {
            DuplicateGroup->SetActive(true);
            DuplicateRefundText->SetText(
                Util::NumbersFormater::FormatNumber(static_cast<float>(clothes->CurrencyRewardForDuplicate)) +
                DuplicateCurrency->MoneyEmoji);
            _busService->AddCoins(DuplicateCurrency->MoneyKey, static_cast<float>(clothes->CurrencyRewardForDuplicate));
        } else {
            _unlocksManager->UnlockItem(item.SlotId(), item.Id(), true);
        }
    }
}

Task<> ChestOpenScreen::TryADSpin()
{
    ChestAnimator->SetBool(OpenParameter, false);
    // A status other than the two handled below sets no flag, so the advert button stays and can
    // be pressed again.
    const AdvertisementStatus status = co_await _advertisementService->ShowRewardedAsync(AdvertTag);
    if (status == AdvertisementStatus::NotLoaded) {
        adSuccess = false;
        notLoaded = true;
    } else if (status == AdvertisementStatus::Completed) {
        adSuccess = true;
        notLoaded = false;
        // FinishScrolling reads this and does not offer another advert for the same chest.
        wasSpunOnceAD = true;
        // The spin that the advert paid for is owed from now, also if the game is closed before it is taken.
        ChestSpins::Owe(*_saveService, CurrentChest->Address());
    }
}

void ChestOpenScreen::ExitClick()
{
    _adDisplayManager->UnLockAd();
}

// The advert's outcome is turned into the view here, in the frame after it came.
void ChestOpenScreen::Update()
{
    const TimeSpan now = Time::SinceStart();
    if (adSuccess) {
        adSuccess = false;
        SpinButton->Object().SetActive(true);
        ADSpinButton->Object().SetActive(false);
        ChestAnimator->SetBool(OpenParameter, false);
        // A notice from an earlier failed try may still be up, so it is hidden together with its
        // countdown.
        _noAdsRoutine.reset();
        NoAdsLoadedMessage->SetActive(false);
    }
    if (notLoaded) {
        notLoaded = false;
        NoAdsLoadedMessage->SetActive(true);
        // Rounding up keeps the notice from going early: shown at 10 seconds, it is hidden in the
        // first Update at or after 12.
        _noAdsRoutine = now + std::chrono::ceil<TimeSpan>(NoAdsNoticeTime);
    }
    if (_noAdsRoutine && now >= *_noAdsRoutine) {
        _noAdsRoutine.reset();
        NoAdsLoadedMessage->SetActive(false);
    }
    if (_exitRoutine && now >= *_exitRoutine) {
        _exitRoutine.reset();
        ExitButton->SetInteractable(true);
    }
}

void ChestOpenScreen::StartScrolling()
{
    // Puts the tiles back in slots 0, 1, 2 and so on, wherever the last spin left them, to match
    // the position reset below.
    for (std::size_t j = 0; j < SpinningRewards.size(); ++j) {
        Place(*SpinningRewards[j], SlotWidth() * static_cast<float>(j));
        SpinningRewards[j]->SetReward(CurrentChest->GetRandomReward());
    }
    _pos = 0;
    _lastSlot = 0;
    _scrolling = true;
}

// One step of the strip each fixed step: it eases toward its stop, and creeps the last of the way.
void ChestOpenScreen::FixedUpdate()
{
    if (!_scrolling) {
        return;
    }
    // Exact comparison works because MoveTowards returns the target itself on the last step.
    if (_pos == targetPixelPos) {
        FinishScrolling();
        return;
    }
    const float step = std::chrono::duration<float>(Engine::FrameLoop::FixedStep).count();
    // Covers 3 percent of what is left, then a fixed amount. With 1000 units to go and a step of
    // 0.02 seconds, that is 30 and then 0.4, leaving 969.6. Easing alone would slow down without
    // properly arriving.
    _pos += (targetPixelPos - _pos) * Easing;
    _pos = MoveTowards(_pos, targetPixelPos, CreepSpeed * step);

    const int slot = static_cast<int>(std::floor(_pos / SlotWidth()));
    const int count = static_cast<int>(SpinningRewards.size());
    int k = slot;
    for (int j = 0; j < count; ++j) {
        // The few tiles serve the whole strip by going round. With 8 tiles and slot 10 in front,
        // tile 2 comes first and tile 1, which has just left, takes slot 17 at the far end.
        EventRewardDisplay& tile = *SpinningRewards[static_cast<std::size_t>((slot + j) % count)];
        // The target's slot is left free for targetDisplay, and the tiles after it move one slot
        // on. With the target at 50, the tile due there goes to 51.
        if (k == targetSlotPos) {
            ++k;
        }
        Place(tile, SlotWidth() * static_cast<float>(k) - _pos);
        // Only the tile at the far end gets a new reward, and only when the front slot has
        // changed, so the others keep their pictures as they pass.
        if (j == count - 1 && slot != _lastSlot) {
            tile.SetReward(CurrentChest->GetRandomReward());
        }
        ++k;
    }
    _lastSlot = slot;
    Place(*targetDisplay, SlotWidth() * static_cast<float>(targetSlotPos) - _pos);
}

void ChestOpenScreen::FinishScrolling()
{
    _scrolling = false;
    ChestAnimator->SetBool(OpenParameter, true);
    canSpin = true;
    ResultGroup->SetActive(true);
    // The free button stays hidden here; Update brings it back once an advert has been watched.
    SpinButton->Object().SetActive(false);
    ADSpinButton->Object().SetActive(!wasSpunOnceAD);
    ExitButton->Object().SetActive(true);
    // The exit is visible at once but unusable until Update sees ExitDelay pass: a strip that
    // stops at 10 seconds can be left from 12.
    ExitButton->SetInteractable(false);
    _exitRoutine = Time::SinceStart() + std::chrono::ceil<TimeSpan>(ExitDelay);
}

void ChestOpenScreen::ShowChestLook()
{
    for (const ChestLook& look : ChestLooks) {
        // Matches the same asset or an equal chest id. The loop does not stop at a match, so the
        // last fitting entry wins.
        if (look.Chest == CurrentChest || look.Chest->ChestUID() == CurrentChest->ChestUID()) {
            ChestBaseImage->SetSprite(look.Base);
            ChestLidImage->SetSprite(look.Lid);
        }
    }
}

float ChestOpenScreen::SlotWidth() const
{
    if (SpinningRewards.empty()) {
        return TileGap;
    }
    // Measured on the first tile and used for the whole strip, so tiles must be equally wide: 100
    // units plus the gap make 102.
    return SpinningRewards.front()->Object().Transform().Size().x + TileGap;
}

Ref<EventRewardDisplay> ChestOpenScreen::NewTile()
{
    // Strip tiles and the target tile come from the same template, which the shared slot width
    // relies on.
    return Engine::Instantiate(StripeIconTemplate, *StripeIconsRoot)->GetComponent<EventRewardDisplay>();
}

void ChestOpenScreen::Place(EventRewardDisplay& tile, float x) const
{
    tile.Object().Transform().SetPosition({x, 0});
}

} // namespace Quorbel::Rerudar

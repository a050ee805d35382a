#pragma once

#include "engine/assets/content_reference.hpp"
#include "engine/graphics/sprite.hpp"
#include "framework/ui_scenes/base_screen.hpp"
#include "game/economy/bus_service.hpp"
#include "game/economy/money_container.hpp"
#include "game/events/rewards/event_reward_chest_so.hpp"
#include "game/events/rewards/event_reward_display.hpp"
#include "game/navigation/event_screens.hpp"
#include "game/navigation/main_screen_service.hpp"
#include "game/skins/unlocks_manager.hpp"
#include "services/advertising/ad_display_manager.hpp"
#include "services/advertising/advertisement_service.hpp"
#include "services/save/save_service.hpp"

#include <optional>
#include <vector>

namespace Engine {
class Animator;
class Button;
class Image;
class Label;
} // namespace Engine

namespace Quorbel::Rerudar {

/// The pictures of one kind of chest, whose lid swings open.
struct ChestLook {
    Asset<EventRewardChestSO> Chest;
    Engine::Sprite Base;
    Engine::Sprite Lid;

    ENGINE_FIELDS(ChestLook, (), Chest, Base, Lid)
};

/// Opens a chest on a spinning strip of rewards. A spin rolls the chest, grants the result at once, and then scrolls
/// the strip until the cursor rests inside the result's tile, between 40 and 99 tiles along. The first spin is free;
/// one more can be earned with a rewarded advert. A costume the player already has is refunded in a currency.
/// Interstitials wait while the screen is up, and the exit lets them go again.
class ChestOpenScreen final : public UiScenes::ABaseScreen, public IChestOpenScreen {
public:
    static constexpr float TileGap = 2;
    static constexpr int FirstTargetSlot = 40;
    static constexpr int TargetSlotsEnd = 100;
    static constexpr float Easing = 0.03F;
    /// Layout units a second, at the least, so that the strip does arrive.
    static constexpr float CreepSpeed = 20;
    static constexpr Seconds ExitDelay{2};
    static constexpr Seconds NoAdsNoticeTime{2};
    static constexpr const char* AdvertTag = "chest_ad";

    void Construct(Ref<IBusService> busService, Ref<View::IMainScreenService> mainScreenService,
                   Ref<IAdvertisementService> advertisementService, Ref<Peristence::ISaveService> saveService,
                   Ref<IUnlocksManager> unlocksManager, Ref<IAdDisplayManager> adDisplayManager);

    Task<> InitializeAsync() override;

    void SetChestData(Asset<EventRewardChestSO> Chest) override;
    Observable<> OnClose() const override;

    void Spin();
    Task<> TryADSpin();
    void ExitClick();
    void PrePopulate();
    void GiveReward(const Asset<EventRewardSO>& rew);

    bool IsSpinning() const { return _scrolling; }
    int TargetSlot() const { return targetSlotPos; }
    const Ref<EventRewardDisplay>& TargetDisplay() const { return targetDisplay; }

private:
    void Validate() override;
    void FixedUpdate() override;
    void Update() override;

    float SlotWidth() const;
    Ref<EventRewardDisplay> NewTile();
    void Place(EventRewardDisplay& tile, float x) const;
    void StartScrolling();
    void FinishScrolling();
    void ShowChestLook();

    Ref<IBusService> _busService;
    Ref<View::IMainScreenService> _mainScreenService;
    Ref<IAdvertisementService> _advertisementService;
    Ref<Peristence::ISaveService> _saveService;
    Ref<IUnlocksManager> _unlocksManager;
    Ref<IAdDisplayManager> _adDisplayManager;

    Ref<Engine::Button> SpinButton;
    Ref<Engine::Button> ADSpinButton;
    Ref<Engine::Button> ExitButton;
    Engine::Prefab StripeIconTemplate;
    Ref<Engine::SceneObject> StripeIconsRoot;
    int StripeIconsCapacity = 8;
    Ref<Engine::SceneObject> CursorObject;
    Ref<Engine::SceneObject> DuplicateGroup;
    Ref<Engine::Label> DuplicateRefundText;
    Asset<MoneyContainer> DuplicateCurrency;
    Ref<Engine::Animator> ChestAnimator;
    Ref<EventRewardDisplay> ChestResultReward;
    Ref<Engine::SceneObject> NoAdsLoadedMessage;
    /// Shows the result once the strip has come to rest; hidden while it spins.
    Ref<Engine::SceneObject> ResultGroup;
    Ref<Engine::Image> ChestBaseImage;
    Ref<Engine::Image> ChestLidImage;
    /// The scene's own pictures serve a chest that is not listed.
    std::vector<ChestLook> ChestLooks;

    Asset<EventRewardChestSO> CurrentChest;
    std::vector<Asset<EventRewardSO>> RewardReceived;
    bool wasSpunOnce = false;
    bool wasSpunOnceAD = false;
    bool canSpin = false;
    bool adSuccess = false;
    bool notLoaded = false;
    /// When the no-ads notice goes, in game time; none while it is not shown.
    std::optional<TimeSpan> _noAdsRoutine;
    float targetPixelPos = 0;
    int targetSlotPos = 0;
    Ref<EventRewardDisplay> targetDisplay;
    std::vector<Ref<EventRewardDisplay>> SpinningRewards;
    /// When the exit button becomes usable, in game time; none while nothing is pending.
    std::optional<TimeSpan> _exitRoutine;

    bool _scrolling = false;
    float _pos = 0;
    int _lastSlot = 0;

    ENGINE_FIELDS(ChestOpenScreen, (UiScenes::ABaseScreen), SpinButton, ADSpinButton, ExitButton, StripeIconTemplate,
                  StripeIconsRoot, StripeIconsCapacity, CursorObject, DuplicateGroup, DuplicateRefundText,
                  DuplicateCurrency, ChestAnimator, ChestResultReward, NoAdsLoadedMessage, ResultGroup, ChestBaseImage,
                  ChestLidImage, ChestLooks)
};

} // namespace Quorbel::Rerudar

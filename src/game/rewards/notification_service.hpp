#pragma once

#include "engine/scene/scene_object.hpp"
#include "framework/zarnoc/custom_boot_initializable.hpp"
#include "framework/zarnoc/injected_scene_component.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "game/rewards/unlocked_skin_item.hpp"
#include "services/save/save_service.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Quorbel::Rerudar {

enum class ENotificationType { Shop = 0, DailyReward = 1, Customizer = 2 };
ENGINE_ENUM(ENotificationType, Shop, DailyReward, Customizer)

/// Decides where the game shows its dots: on the calendar while today's day is unclaimed, on the shop while a daily
/// offer is open, and on the wardrobe while unlocked items have not been looked at. The two flags come from the saved
/// records and are counted again only at boot and when a claim or an offer asks; the new items are kept for the run.
class INotificationService : public ICustomBootInitializable {
public:
    /// Counts both flags again from the records, then tells `OnUpdated`.
    virtual void UpdateNotificationsData() = 0;

    virtual bool DailyExist() const = 0;
    virtual bool ShopExist() const = 0;
    virtual bool CustomizerHasNewItems() const = 0;

    virtual bool IsItemNew(std::string_view slot, std::string_view id) const = 0;
    virtual bool SlotHasNewItems(std::string_view slot) const = 0;
    /// The list itself, which later changes reach.
    virtual const std::vector<UnlockedSkinItem>& GetNewItems() const = 0;
    /// The new-item operations tell nobody: a dot on screen follows them at its next refresh.
    virtual void SetItemAsNew(std::string slot, std::string id) = 0;
    /// Takes away one entry, so that an item marked twice stays new.
    virtual void SetItemAsRead(std::string_view slot, std::string_view id) = 0;
    virtual void SetSlotAsRead(std::string_view slot) = 0;

    virtual Observable<> OnUpdated() const = 0;

protected:
    using ICustomBootInitializable::ICustomBootInitializable;
};

class NotificationService final : public INotificationService {
public:
    /// After every other step of boot, so that the records it reads are in place.
    static constexpr int BootPriority = 1000;

    NotificationService(Ref<ISaveService> saveService, Named<"shopKeys", std::vector<std::string>> shopKeys,
                        Named<"dailyKeys", std::vector<std::string>> dailyKeys);

    Task<> BootInitializeAsync() override;

    void UpdateNotificationsData() override;
    bool DailyExist() const override { return _isDailyRewardExist; }
    bool ShopExist() const override { return _isShopRewardExist; }
    bool CustomizerHasNewItems() const override { return !NewItems.empty(); }

    bool IsItemNew(std::string_view slot, std::string_view id) const override;
    bool SlotHasNewItems(std::string_view slot) const override;
    const std::vector<UnlockedSkinItem>& GetNewItems() const override { return NewItems; }
    void SetItemAsNew(std::string slot, std::string id) override;
    void SetItemAsRead(std::string_view slot, std::string_view id) override;
    void SetSlotAsRead(std::string_view slot) override;

    Observable<> OnUpdated() const override { return _updated; }

private:
    bool AnyCalendarUnclaimed() const;
    bool AnyOfferOpen() const;

    std::vector<std::string> _shopKeys;
    std::vector<std::string> _dailyKeys;
    Ref<ISaveService> _saveService;
    bool _isDailyRewardExist = false;
    bool _isShopRewardExist = false;
    Subject<> _updated;
    std::vector<UnlockedSkinItem> NewItems;
};

class NotificationServiceInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override;

    const std::vector<std::string>& ShopKeys() const { return _shopKeys; }

private:
    /// The records of the calendars.
    std::vector<std::string> _dailyKeys;
    /// The records of the daily offers, "Rew" + the offer's object name + "SaveKey".
    std::vector<std::string> _shopKeys;

    ENGINE_FIELDS(NotificationServiceInstaller, (), _dailyKeys, _shopKeys)
};

/// A dot that follows one of the flags.
class NotificationAlert final : public InjectedSceneComponent {
public:
    void Construct(Ref<INotificationService> notificationService);

private:
    void Awake() override;
    void Refresh();

    ENotificationType _type = ENotificationType::Shop;
    Ref<Engine::SceneObject> _alertImage;

    Ref<INotificationService> _notificationService;

    ENGINE_FIELDS(NotificationAlert, (), _type, _alertImage)
};

/// A dot that shows the shop flag as it is when it first appears.
class ShopNotification final : public Engine::Component {
public:
    void Construct(Ref<INotificationService> notificationService);

private:
    void Start() override;

    Ref<Engine::SceneObject> NotificationIcon;

    Ref<INotificationService> notificationService;

    ENGINE_FIELDS(ShopNotification, (), NotificationIcon)
};

} // namespace Quorbel::Rerudar

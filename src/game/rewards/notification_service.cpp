#include "game/rewards/notification_service.hpp"

#include "engine/assets/asset_type.hpp"
#include "engine/scene/component_type.hpp"
#include "game/rewards/calendar_data.hpp"
#include "game/rewards/daily_reward_data.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {

NotificationService::NotificationService(Ref<ISaveService> saveService,
                                         Named<"shopKeys", std::vector<std::string>> shopKeys,
                                         Named<"dailyKeys", std::vector<std::string>> dailyKeys)
    : INotificationService(BootPriority),
      _shopKeys(std::move(shopKeys.value)),
      _dailyKeys(std::move(dailyKeys.value)),
      _saveService(std::move(saveService))
{}

Task<> NotificationService::BootInitializeAsync()
{
    UpdateNotificationsData();
    co_await NextFrame();
}

void NotificationService::UpdateNotificationsData()
{
    _isDailyRewardExist = AnyCalendarUnclaimed();
    _isShopRewardExist = AnyOfferOpen();
    _updated.Emit();
}

// A calendar that has never been opened has no record, and so no dot until it has; nor has one claimed on a later day,
// by a clock since set back.
bool NotificationService::AnyCalendarUnclaimed() const
{
    const auto today = Time::Now().Day();
    return std::ranges::any_of(_dailyKeys, [&](const std::string& key) {
        const auto record = _saveService->FastLoad<CalendarData>(key);
        return record && record->LastDay.Day() < today;
    });
}

// Counted from the last use rather than from the window, so the dot comes back 12 hours after an offer was last taken.
bool NotificationService::AnyOfferOpen() const
{
    const DateTime now = Time::Now();
    return std::ranges::any_of(_shopKeys, [&](const std::string& key) {
        const auto record = _saveService->FastLoad<DailyRewardData>(key);
        return !record || record->InteractCount < 1 || now - record->LastInteract >= OfferWindow;
    });
}

bool NotificationService::IsItemNew(std::string_view slot, std::string_view id) const
{
    return std::ranges::any_of(NewItems,
                               [&](const UnlockedSkinItem& item) { return item.Slot == slot && item.ID == id; });
}

bool NotificationService::SlotHasNewItems(std::string_view slot) const
{
    return std::ranges::any_of(NewItems, [&](const UnlockedSkinItem& item) { return item.Slot == slot; });
}

void NotificationService::SetItemAsNew(std::string slot, std::string id)
{
    NewItems.push_back({std::move(slot), std::move(id)});
}

void NotificationService::SetItemAsRead(std::string_view slot, std::string_view id)
{
    const auto found = std::ranges::find_if(
        NewItems, [&](const UnlockedSkinItem& item) { return item.Slot == slot && item.ID == id; });
    if (found != NewItems.end()) {
        NewItems.erase(found);
    }
}

void NotificationService::SetSlotAsRead(std::string_view slot)
{
    std::erase_if(NewItems, [&](const UnlockedSkinItem& item) { return item.Slot == slot; });
}

ENGINE_REGISTER_COMPONENT(NotificationAlert);

void NotificationAlert::Construct(Ref<INotificationService> notificationService)
{
    _notificationService = std::move(notificationService);
}

void NotificationAlert::Awake()
{
    Refresh();
    _notificationService->OnUpdated().Subscribe([this] { Refresh(); }).AddTo(*this);
}

void NotificationAlert::Refresh()
{
    bool isOn = false;
    switch (_type) {
    case ENotificationType::Shop:
        isOn = _notificationService->ShopExist();
        break;
    case ENotificationType::DailyReward:
        isOn = _notificationService->DailyExist();
        break;
    case ENotificationType::Customizer:
        isOn = _notificationService->CustomizerHasNewItems();
        break;
    }
    Log::Info("ALERT STATE: {} is {}", Engine::EnumName(_type), isOn);
    _alertImage->SetActive(isOn);
}

ENGINE_REGISTER_COMPONENT(ShopNotification);

void ShopNotification::Construct(Ref<INotificationService> service)
{
    notificationService = std::move(service);
}

void ShopNotification::Start()
{
    NotificationIcon->SetActive(notificationService->ShopExist());
}

ENGINE_REGISTER_ASSET(NotificationServiceInstaller);

void NotificationServiceInstaller::Install(Engine::ContainerBuilder& builder)
{
    builder.Register<NotificationService>()
        .As<INotificationService, ICustomBootInitializable>()
        .WithParameter("shopKeys", _shopKeys)
        .WithParameter("dailyKeys", _dailyKeys);
}

} // namespace Quorbel::Rerudar

#include "game/skins/unlocks_manager.hpp"

namespace Quorbel::Rerudar {

UnlocksManager::UnlocksManager(Ref<Peristence::ISaveService> saveService, Ref<ISkinFactory> factory,
                               Ref<INotificationService> notificationService)
    : _saveService(std::move(saveService)),
      _factory(std::move(factory)),
      _notificationService(std::move(notificationService))
{}

void UnlocksManager::Load()
{
    // Before the saves have been read there is nothing to read yet; the list is read once they are.
    if (_isLoaded || !_saveService->IsInited()) {
        return;
    }
    _isLoaded = true;
    if (auto saved = _saveService->FastLoad<UnlocksSaveData>(SaveKey)) {
        _unlockedItems = std::move(saved->UnlockedItems);
    }
}

void UnlocksManager::Init()
{
    _factory->Initialize().Forget();
    MarkWhenReady().Forget();
}

// The game makes the manager after boot has read the saves; a scene opened alone may make it first, and then the list
// is read as soon as the saves are.
Task<> UnlocksManager::MarkWhenReady()
{
    const Ref<ISkinFactory> factory = _factory;
    while (!_saveService->IsInited()) {
        co_await NextFrame();
    }
    Load();
    co_await factory->Initialize();
    std::vector<std::string> slots;
    std::vector<std::string> ids;
    for (const UnlockedSkinItem& item : _unlockedItems) {
        slots.push_back(item.Slot);
        ids.push_back(item.ID);
    }
    if (const auto database = factory->Database()) {
        database->SetUnlocked(slots, ids, true);
        database->SetHidden(slots, ids, false);
    }
}

bool UnlocksManager::IsItemUnlocked(const std::string& slot, const std::string& uid)
{
    Load();
    return std::ranges::find(_unlockedItems, UnlockedSkinItem{slot, uid}) != _unlockedItems.end();
}

int UnlocksManager::GetDuplicateCost(const std::string& /*slot*/, const std::string& /*uid*/) const
{
    return 5;
}

int UnlocksManager::GetItemCost(const std::string& /*slot*/, const std::string& /*uid*/) const
{
    return 10;
}

void UnlocksManager::UnlockItem(const std::string& slot, const std::string& uid, bool notification)
{
    Load();
    _unlockedItems.push_back({slot, uid});
    _saveService->SaveAsync(SaveKey, UnlocksSaveData{_unlockedItems}).Forget();
    if (const auto database = _factory->Database()) {
        database->SetUnlocked(slot, uid, true);
        database->SetHidden(slot, uid, false);
    }
    if (notification) {
        _notificationService->SetItemAsNew(slot, uid);
    }
}

} // namespace Quorbel::Rerudar

#pragma once

#include "framework/customization/skin_factory.hpp"
#include "game/rewards/notification_service.hpp"
#include "game/rewards/unlocked_skin_item.hpp"
#include "services/save/save_service.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Quorbel::Rerudar {

using Customization::ASpineSkinItem;
using Customization::IDefaultSkinService;
using Customization::ISkinFactory;
using Customization::SkinItemDatabase;
using Customization::SpineSkinController;

/// The wardrobe items won so far, such as from chests. A won item is available in every list of the wardrobe.
class IUnlocksManager {
public:
    virtual ~IUnlocksManager() = default;

    /// Only what was won counts, not what is available from the start.
    virtual bool IsItemUnlocked(const std::string& slot, const std::string& uid) = 0;
    virtual int GetDuplicateCost(const std::string& slot, const std::string& uid) const = 0;
    virtual int GetItemCost(const std::string& slot, const std::string& uid) const = 0;
    /// Saves the win, makes the item available, and marks it as new when asked.
    virtual void UnlockItem(const std::string& slot, const std::string& uid, bool notification) = 0;
    /// Loads the wins, and makes them available once the database is built.
    virtual void Init() = 0;
};

class UnlocksManager final : public IUnlocksManager {
public:
    static constexpr const char* SaveKey = "UnlocksSaveData";

    struct UnlocksSaveData {
        std::vector<UnlockedSkinItem> UnlockedItems;

        ENGINE_FIELDS(UnlocksSaveData, (), UnlockedItems)
    };

    UnlocksManager(Ref<Peristence::ISaveService> saveService, Ref<ISkinFactory> factory,
                   Ref<INotificationService> notificationService);

    bool IsItemUnlocked(const std::string& slot, const std::string& uid) override;
    int GetDuplicateCost(const std::string& slot, const std::string& uid) const override;
    int GetItemCost(const std::string& slot, const std::string& uid) const override;
    void UnlockItem(const std::string& slot, const std::string& uid, bool notification) override;
    void Init() override;

    const std::vector<UnlockedSkinItem>& UnlockedItems() const { return _unlockedItems; }

private:
    /// The saved list, read once; a win that comes before `Init` is added to it rather than replacing it.
    void Load();
    Task<> MarkWhenReady();

    Ref<Peristence::ISaveService> _saveService;
    Ref<ISkinFactory> _factory;
    Ref<INotificationService> _notificationService;
    std::vector<UnlockedSkinItem> _unlockedItems;
    bool _isLoaded = false;
};

} // namespace Quorbel::Rerudar

#pragma once

#include "engine/assets/remote_content.hpp"
#include "engine/core/log.hpp"
#include "framework/customization/skin_items.hpp"

#include <tsl/ordered_map.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Quorbel::Customization {

/// Every item the wardrobe knows, by slot and by id. Each item is prepared once, when it is registered. Lists are
/// handed out as copies taken when asked, hidden and locked items included: callers filter for themselves.
template <class TSkinItem>
class SkinDatabase final {
public:
    using Item = Asset<TSkinItem>;

    /// Not loaded, and empty.
    SkinDatabase() = default;

    /// Not loaded, to be filled from remote content by `DownloadAndLoadItemsAsync`.
    explicit SkinDatabase(std::shared_ptr<Engine::RemoteContent> source) : _source(std::move(source)) {}

    /// Registers, prepares and files each item in order. An item of the same slot and id as an earlier one takes its
    /// place in the slot, while the list keeps both.
    explicit SkinDatabase(std::vector<Item> items) : _loadedItems(std::move(items))
    {
        for (const Item& item : _loadedItems) {
            Register(item);
        }
        _isLoaded = true;
    }

    /// Loads every item that carries the label, and registers, prepares and files each. An item that cannot be loaded
    /// or prepared is logged and left out. When the label has items and none of them loads, nothing is registered and
    /// the database stays not loaded, to be tried again.
    Task<> DownloadAndLoadItemsAsync(std::string label)
    {
        if (!_source) {
            Log::Error("Failed to download and load ASpineSkinItem assets.");
            co_return;
        }
        _operations.clear();
        for (const std::string& address : _source->WithLabels({label})) {
            _operations.push_back(_source->Load<TSkinItem>(address));
        }
        std::vector<Item> items;
        for (const auto& operation : _operations) {
            co_await operation.Completion();
            if (operation.Status() != Engine::ContentStatus::Succeeded) {
                Log::Error("[SkinDatabase]: a wardrobe item is left out: {}", operation.Error());
                continue;
            }
            const Item& item = operation.Result();
            try {
                item->Initialize();
                items.push_back(item);
            } catch (const std::exception& error) {
                Log::Error("[SkinDatabase]: the wardrobe item {} is left out: {}", item->Address(), error.what());
            }
        }
        if (items.empty() && !_operations.empty()) {
            Log::Error("Failed to download and load ASpineSkinItem assets.");
            co_return;
        }
        _loadedItems = std::move(items);
        for (const Item& item : _loadedItems) {
            Register(item);
        }
        _isLoaded = true;
    }

    /// Whether the label's items need no download.
    Task<bool> AreAssetsCachedAsync(std::string label) const
    {
        // Without a catalog there is nothing to measure the label against.
        if (!_source || _source->Entries().empty()) {
            Log::Error("Failed to check asset download size.");
            co_return false;
        }
        if (_source->DownloadSize(label) != 0) {
            Log::Info("Assets are not cached. Download required.");
            co_return false;
        }
        Log::Info("Assets are already cached.");
        co_return true;
    }

    bool IsDone() const { return _isLoaded; }
    float GetLoadingProgress() const
    {
        if (_isLoaded || _operations.empty()) {
            return _isLoaded ? 1.0F : 0.0F;
        }
        double progress = 0;
        for (const auto& operation : _operations) {
            progress += operation.Progress();
        }
        return static_cast<float>(progress / static_cast<double>(_operations.size()));
    }

    /// Lets remote content forget the files of the loaded items; the lists stay as they are.
    void Dispose()
    {
        if (!_operations.empty() && _source) {
            for (const Item& item : _loadedItems) {
                _source->Release(item->Address());
            }
        }
        _operations.clear();
    }

    const std::vector<Item>& GetLoadedItems() const { return _loadedItems; }

    /// Warns when the slot or the id is missing.
    Item GetItemById(const std::string& slotId, const std::string& itemId) const
    {
        const auto slot = _slotItems.find(slotId);
        if (slotId.empty() || slot == _slotItems.end()) {
            Log::Warning("Customizer SLOT[{}] is not present in skin database", slotId);
            return nullptr;
        }
        const auto item = slot->second.find(itemId);
        if (item == slot->second.end()) {
            Log::Warning("Customizer item for SLOT[{}] with ID[{}] is not present in skin database", slotId, itemId);
            return nullptr;
        }
        return item->second;
    }

    /// The first item of that id over the slots, in slot order.
    Item GetItemById(const std::string& itemId) const
    {
        for (const auto& [slot, items] : _slotItems) {
            if (const auto item = items.find(itemId); item != items.end()) {
                return item->second;
            }
        }
        return nullptr;
    }

    std::vector<Item> GetItemsForSlot(const std::string& slotId) const
    {
        std::vector<Item> items;
        if (const auto slot = _slotItems.find(slotId); slot != _slotItems.end()) {
            for (const auto& [id, item] : slot->second) {
                items.push_back(item);
            }
        }
        return items;
    }

    const std::vector<Asset<MultiSkinItem>>& GetSimpleItems() const { return _multiSkinItem; }
    const std::vector<Asset<MultiColorSkinItem>>& GetColorItems() const { return _multiColorSkinItem; }

    std::vector<std::string> GetAllSlots() const
    {
        std::vector<std::string> slots;
        for (const auto& [slot, items] : _slotItems) {
            slots.push_back(slot);
        }
        return slots;
    }

    void SetUnlocked(const Item& item, bool unlocked) { Set(item, &ISkinItemDefinition::SetUnlocked, unlocked); }
    void SetUnlocked(const std::string& itemId, bool unlocked)
    {
        Set(itemId, &ISkinItemDefinition::SetUnlocked, unlocked);
    }
    void SetUnlocked(const std::string& slotId, const std::string& itemId, bool unlocked)
    {
        Set(slotId, itemId, &ISkinItemDefinition::SetUnlocked, unlocked);
    }
    void SetUnlocked(const std::vector<std::string>& itemIds, bool unlocked)
    {
        Set(itemIds, &ISkinItemDefinition::SetUnlocked, unlocked);
    }
    void SetUnlocked(const std::vector<std::string>& slotIds, const std::vector<std::string>& itemIds, bool unlocked)
    {
        Set(slotIds, itemIds, &ISkinItemDefinition::SetUnlocked, unlocked);
    }

    void SetHidden(const Item& item, bool hidden) { Set(item, &ISkinItemDefinition::SetHidden, hidden); }
    void SetHidden(const std::string& itemId, bool hidden) { Set(itemId, &ISkinItemDefinition::SetHidden, hidden); }
    void SetHidden(const std::string& slotId, const std::string& itemId, bool hidden)
    {
        Set(slotId, itemId, &ISkinItemDefinition::SetHidden, hidden);
    }
    void SetHidden(const std::vector<std::string>& itemIds, bool hidden)
    {
        Set(itemIds, &ISkinItemDefinition::SetHidden, hidden);
    }
    void SetHidden(const std::vector<std::string>& slotIds, const std::vector<std::string>& itemIds, bool hidden)
    {
        Set(slotIds, itemIds, &ISkinItemDefinition::SetHidden, hidden);
    }

private:
    using Setter = void (ISkinItemDefinition::*)(bool);

    void Register(const Item& item)
    {
        auto& slot = _slotItems[item->SlotId()];
        slot[item->Id()] = item;
        item->Initialize();
        if (auto simple = std::dynamic_pointer_cast<MultiSkinItem>(item)) {
            _multiSkinItem.push_back(std::move(simple));
        }
        if (auto colored = std::dynamic_pointer_cast<MultiColorSkinItem>(item)) {
            _multiColorSkinItem.push_back(std::move(colored));
        }
    }

    void Set(const Item& item, Setter set, bool value)
    {
        if (std::ranges::find(_loadedItems, item) != _loadedItems.end()) {
            ((*item).*set)(value);
        }
    }

    void Set(const std::string& itemId, Setter set, bool value)
    {
        const auto item = std::ranges::find(_loadedItems, itemId, [](const Item& each) { return each->Id(); });
        if (item != _loadedItems.end()) {
            ((**item).*set)(value);
        }
    }

    void Set(const std::string& slotId, const std::string& itemId, Setter set, bool value)
    {
        const auto slot = _slotItems.find(slotId);
        if (slot == _slotItems.end()) {
            return;
        }
        if (const auto item = slot->second.find(itemId); item != slot->second.end()) {
            ((*item->second).*set)(value);
        }
    }

    void Set(const std::vector<std::string>& itemIds, Setter set, bool value)
    {
        for (const Item& item : _loadedItems) {
            if (std::ranges::find(itemIds, item->Id()) != itemIds.end()) {
                ((*item).*set)(value);
            }
        }
    }

    // Stops at the shorter list.
    void Set(const std::vector<std::string>& slotIds, const std::vector<std::string>& itemIds, Setter set, bool value)
    {
        for (std::size_t i = 0; i < std::min(slotIds.size(), itemIds.size()); ++i) {
            Set(slotIds[i], itemIds[i], set, value);
        }
    }

    std::vector<Item> _loadedItems;
    std::shared_ptr<Engine::RemoteContent> _source;
    std::vector<Engine::ContentOperation<Item>> _operations;
    std::vector<Asset<MultiSkinItem>> _multiSkinItem;
    std::vector<Asset<MultiColorSkinItem>> _multiColorSkinItem;
    bool _isLoaded = false;
    tsl::ordered_map<std::string, tsl::ordered_map<std::string, Item>> _slotItems;
};

} // namespace Quorbel::Customization

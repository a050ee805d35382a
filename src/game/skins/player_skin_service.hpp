#pragma once

#include "framework/customization/skin_factory.hpp"
#include "game/skins/unlocks_manager.hpp"
#include "services/save/save_service.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Quorbel::Rerudar {

/// The player's look: one item and one colour choice per slot, in parallel lists. A colour of "" is the item's own.
struct SkinSaveData {
    std::vector<std::string> Category;
    std::vector<std::string> Item;
    std::vector<std::string> Color;
    /// Written empty, and never read.
    std::vector<std::string> Unlockeditems;

    ENGINE_FIELDS(SkinSaveData, (), Category, Item, Color, Unlockeditems)
};

/// Keeps the player's look, and dresses characters in it.
class IPlayerSkinService {
public:
    virtual ~IPlayerSkinService() = default;

    /// A new character in the player's look, or null while the wardrobe is not ready. Without `fromCache` the look is
    /// read, repaired and saved again first.
    virtual Ref<SpineSkinController> GetPlayerSkin(bool fromCache) = 0;
    virtual Ref<SpineSkinController> GetUIPlayerSkin(bool fromCache) = 0;
    /// Records the choice for the slot and saves it; it dresses no character.
    virtual void SetItem(const std::string& cat, const std::string& item, const std::string& color) = 0;
    virtual void UpdateAsPlayerSkin(SpineSkinController& skin) = 0;
};

class PlayerSkinService final : public IPlayerSkinService {
public:
    static constexpr const char* SaveKey = "playerSkinData";

    PlayerSkinService(Ref<IUnlocksManager> unlocksManager, Ref<ISkinFactory> factory,
                      Ref<Peristence::ISaveService> saveService, Ref<IDefaultSkinService> defaultSkinService);

    Ref<SpineSkinController> GetPlayerSkin(bool fromCache) override;
    Ref<SpineSkinController> GetUIPlayerSkin(bool fromCache) override;
    void SetItem(const std::string& cat, const std::string& item, const std::string& color) override;
    void UpdateAsPlayerSkin(SpineSkinController& skin) override;

    const std::optional<SkinSaveData>& Cache() const { return _cache; }

private:
    Ref<SpineSkinController> Dress(Ref<SpineSkinController> skin, bool fromCache);
    void Wear(SpineSkinController& skin) const;
    /// Reads the look, mends it against the database and saves it.
    void InitSkinData();
    std::string DefaultItem(const SkinItemDatabase& database, const std::string& slot) const;
    void Save();

    Ref<IUnlocksManager> _unlocksManager;
    Ref<ISkinFactory> _factory;
    Ref<Peristence::ISaveService> _saveService;
    Ref<IDefaultSkinService> _defaultSkinService;
    std::optional<SkinSaveData> _cache;
};

} // namespace Quorbel::Rerudar

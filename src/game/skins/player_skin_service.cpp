/*
 * Holds the player's look in memory, mends it against the wardrobe's database, saves it and
 * dresses characters in it. The work goes through _cache: SetItem changes it, Wear reads it, and
 * whichever public call needs it first has InitSkinData fill it. Dressing also needs the saves to
 * have been read, and until then gives null or does nothing. The lists for slot, item and colour
 * run in parallel, so an index found in one holds for the others, and a change must keep their
 * lengths equal.
 */
#include "game/skins/player_skin_service.hpp"

#include "engine/assets/asset_type.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"

#include <set>

namespace Quorbel::Rerudar {
namespace {

using Customization::MultiColorSkinItem;

/// One list of the record, or none when it is missing, null or not a list of texts.
std::vector<std::string> ReadList(const Engine::Json::Value& json, std::string_view name)
{
    for (const Engine::Json::Value& member : json.Members()) {
        if (member.Name() == name && !member.IsNull()) {
            // The error is caught for each list on its own, so a spoiled one comes back empty
            // without costing the others. If only Color is unreadable, the items survive and each
            // slot gets the colour "".
            try {
                std::vector<std::string> list;
                Engine::Json::Read(member, list);
                return list;
            } catch (const Engine::Json::Error& error) {
                Log::Error("[PlayerSkinService]: the list {} of {} is unreadable: {}", name, PlayerSkinService::SaveKey,
                           error.what());
            }
        }
    }
    return {};
}

} // namespace

PlayerSkinService::PlayerSkinService(Ref<IUnlocksManager> unlocksManager, Ref<ISkinFactory> factory,
                                     Ref<Peristence::ISaveService> saveService,
                                     Ref<IDefaultSkinService> defaultSkinService)
    : _unlocksManager(std::move(unlocksManager)),
      _factory(std::move(factory)),
      _saveService(std::move(saveService)),
      _defaultSkinService(std::move(defaultSkinService))
{
    _factory->Initialize().Forget();
    _unlocksManager->Init();
}

// Until the saves have been read there is no look to read, so, as before the wardrobe is ready, there is no
// character yet. Only a scene opened alone is ever that early.
Ref<SpineSkinController> PlayerSkinService::GetPlayerSkin(bool fromCache)
{
    return _saveService->IsInited() ? Dress(_factory->SpawnSkin(), fromCache) : nullptr;
}

Ref<SpineSkinController> PlayerSkinService::GetUIPlayerSkin(bool fromCache)
{
    return _saveService->IsInited() ? Dress(_factory->SpawnUISkin(), fromCache) : nullptr;
}

Ref<SpineSkinController> PlayerSkinService::Dress(Ref<SpineSkinController> skin, bool fromCache)
{
    if (!skin) {
        return nullptr;
    }
    // The character already exists at this point, so a failure destroys it before the exception
    // goes on. MainMenuSkin depends on this: it catches the error with no character in hand and
    // simply tries again.
    try {
        // After this step _cache is filled, which Wear relies on, as it reads the cache without a
        // test of its own.
        if (!fromCache || !_cache) {
            InitSkinData();
        }
        Wear(*skin);
    } catch (...) {
        skin->Object().Destroy();
        throw;
    }
    return skin;
}

// A colour that the item offers is worn as that variant, skins and all, as the wardrobe showed it when it was chosen.
// Any other recorded colour is only painted, which paints nothing where the item lacks it.
void PlayerSkinService::Wear(SpineSkinController& skin) const
{
    const auto database = _factory->Database();
    for (std::size_t i = 0; i < _cache->Category.size(); ++i) {
        const std::string& slot = _cache->Category[i];
        const std::string& item = _cache->Item[i];
        const std::string& color = _cache->Color[i];
        const auto colored = database && !color.empty()
                                 ? std::dynamic_pointer_cast<MultiColorSkinItem>(database->GetItemById(item))
                                 : nullptr;
        const auto colorIds = colored ? colored->GetAllColorIds() : std::vector<std::string>{};
        // The slot is compared because the lookup above goes by item id alone. With "hat", "cap"
        // and "red" recorded, a cap that belongs to the hat slot and offers red is put on with the
        // data made for red; if it does not offer red, the plain cap is put on and then painted.
        if (colored && colored->SlotId() == slot && std::ranges::find(colorIds, color) != colorIds.end()) {
            skin.SetItem(slot, item, colored->GenerateDataForColorId(color));
            continue;
        }
        skin.SetItem(slot, item);
        if (!color.empty()) {
            skin.SetItemMultipleColors(slot, item, color);
        }
    }
}

void PlayerSkinService::UpdateAsPlayerSkin(SpineSkinController& skin)
{
    if (!_saveService->IsInited()) {
        return;
    }
    // An existing cache is used as it is, without reading the saves again.
    if (!_cache) {
        InitSkinData();
    }
    Wear(skin);
}

void PlayerSkinService::SetItem(const std::string& cat, const std::string& item, const std::string& color)
{
    // The whole record has to be in memory before one slot changes, or the save below would write
    // this slot alone and lose the others. InitSkinData throws if the wardrobe has no database
    // yet.
    if (!_cache) {
        InitSkinData();
    }
    const auto found = std::ranges::find(_cache->Category, cat);
    if (found == _cache->Category.end()) {
        _cache->Category.push_back(cat);
        _cache->Item.push_back(item);
        _cache->Color.push_back(color);
    } else {
        const auto index = static_cast<std::size_t>(found - _cache->Category.begin());
        _cache->Item[index] = item;
        _cache->Color[index] = color;
    }
    Save();
}

// The default skin service has the first word, then the first item the database lists for the
// slot. The result is "" for a slot that has neither.
std::string PlayerSkinService::DefaultItem(const SkinItemDatabase& database, const std::string& slot) const
{
    if (std::string item = _defaultSkinService->GetDefaultSkin(slot); !item.empty()) {
        return item;
    }
    const auto items = database.GetItemsForSlot(slot);
    return items.empty() ? "" : items.front()->Id();
}

void PlayerSkinService::InitSkinData()
{
    const auto database = _factory->Database();
    // Thrown before anything is read or saved, so the stored record stays untouched when there is
    // nothing to mend it against.
    if (!database) {
        throw std::logic_error("the player's look is read before the wardrobe is ready");
    }
    const auto loaded =
        _saveService->FastLoadWith<SkinSaveData>(SaveKey, [](const Engine::Json::Value& json, SkinSaveData& data) {
            data.Category = ReadList(json, "Category");
            data.Item = ReadList(json, "Item");
            data.Color = ReadList(json, "Color");
        });
    SkinSaveData record = loaded.value_or(SkinSaveData{});

    // Lists of other lengths than the slots' are mended to them, and a slot recorded twice keeps its first entry.
    SkinSaveData mended;
    // With Category {hat, coat, hat}, Item {cap} and Color {red, blue, green}, hat keeps cap and
    // red, coat has no item at index 1 and gets its default with blue, and the second hat is
    // skipped. The index counts entries of the record, not of the mended lists, so a skipped slot
    // does not shift those after it.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < record.Category.size(); ++i) {
        const std::string& slot = record.Category[i];
        if (!seen.insert(slot).second) {
            Log::Warning("[PlayerSkinService]: the slot {} is recorded twice; the first stays", slot);
            continue;
        }
        mended.Category.push_back(slot);
        mended.Item.push_back(i < record.Item.size() ? record.Item[i] : DefaultItem(*database, slot));
        mended.Color.push_back(i < record.Color.size() ? record.Color[i] : "");
    }

    // Slots the record lacks are added with their default. An item the database does not have for
    // the slot is replaced, and its colour goes too, since it was chosen for that item. Recorded
    // slots unknown to the database are kept as they are.
    for (const std::string& slot : database->GetAllSlots()) {
        const auto found = std::ranges::find(mended.Category, slot);
        if (found == mended.Category.end()) {
            mended.Category.push_back(slot);
            mended.Item.push_back(DefaultItem(*database, slot));
            mended.Color.push_back("");
            continue;
        }
        const auto index = static_cast<std::size_t>(found - mended.Category.begin());
        if (!database->GetItemById(slot, mended.Item[index])) {
            mended.Item[index] = DefaultItem(*database, slot);
            mended.Color[index] = "";
        }
    }
    // Stored only when the mending is complete, so an exception on the way leaves the earlier
    // cache in place.
    _cache = std::move(mended);
    Save();
}

void PlayerSkinService::Save()
{
    // Needs a filled cache. The save gets its own copy, so later choices cannot change a record
    // that is still being written.
    SkinSaveData record = *_cache;
    record.Unlockeditems.clear();
    _saveService->SaveAsync(SaveKey, std::move(record)).Forget();
}

namespace {

/// The player's look and the items won, for every screen of the run.
class PlayerSkinServiceInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        // Registered together with the service, whose constructor takes an IUnlocksManager.
        builder.Register<UnlocksManager>().As<IUnlocksManager>();
        builder.Register<PlayerSkinService>().As<IPlayerSkinService>();
    }

    ENGINE_FIELDS(PlayerSkinServiceInstaller, ())
};
ENGINE_REGISTER_ASSET(PlayerSkinServiceInstaller);

} // namespace
} // namespace Quorbel::Rerudar

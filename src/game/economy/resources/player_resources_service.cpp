/*
 * Keeps the player's whole-number resources as reactive values and mirrors them into one save
 * record. The constructor makes a property at 0 for each enumerator; BootInitializeAsync then
 * loads the record, fills gaps from the configured initial values and subscribes to each property.
 * From then on SetValue, which Increase and Decrease also go through, sets the property, and the
 * subscription copies the value into the record and saves it. A change made before boot is not
 * saved, and boot overwrites it.
 */
#include "game/economy/resources/player_resources_service.hpp"

#include "engine/assets/asset_type.hpp"
#include "framework/zarnoc/custom_boot_initializable.hpp"
#include "framework/zarnoc/scriptable_installer.hpp"
#include "services/save/save_service.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Quorbel::Rerudar {

using ResourceValues = std::map<EPlayerResourceType, std::uint64_t>;

/// Every change is saved at once, so a quit or a crash loses nothing.
class PlayerResourcesService final : public IPlayerResourcesService, public ICustomBootInitializable {
public:
    struct ResourceAmount {
        EPlayerResourceType CurrencyType{};
        std::uint64_t Amount = 0;

        ENGINE_FIELDS(ResourceAmount, (), CurrencyType, Amount)
    };

    struct SaveData {
        // LoadRecord looks for this field by the literal name "Resources", so renaming one without
        // the other makes saved amounts go unread.
        std::vector<ResourceAmount> Resources;

        ENGINE_FIELDS(SaveData, (), Resources)
    };

    PlayerResourcesService(Ref<ISaveService> saveService, Named<"saveFileName", std::string> saveFileName,
                           Named<"resourceInitialValues", ResourceValues> resourceInitialValues,
                           Named<"resourceLimits", ResourceValues> resourceLimits)
        : ICustomBootInitializable(20),
          _saveService(std::move(saveService)),
          _saveFileName(std::move(saveFileName.value)),
          _resourceInitialValues(std::move(resourceInitialValues.value)),
          _resourceLimits(std::move(resourceLimits.value))
    {
        // Every enumerator gets its property here, before boot, so other services can already take
        // references to them; boot changes the values, not the objects.
        Engine::ForEachEnumerator<EPlayerResourceType>([this](std::string_view, EPlayerResourceType type) {
            _resources.emplace(type, std::make_unique<ReactiveProperty<std::uint64_t>>(0));
        });
    }

    Task<> BootInitializeAsync() override;

    const ReactiveProperty<std::uint64_t>& GetValue(EPlayerResourceType resType) const override
    {
        return Resource(resType);
    }

    std::uint64_t GetMaxLimit(EPlayerResourceType resType) const override
    {
        const auto limit = _resourceLimits.find(resType);
        // A type without a configured limit may grow to the largest 64-bit value, whereas a
        // configured limit of 0 is a real one and holds the resource at 0.
        return limit == _resourceLimits.end() ? std::numeric_limits<std::uint64_t>::max() : limit->second;
    }

    std::uint64_t GetMinLimit(EPlayerResourceType) const override { return 0; }

    std::uint64_t SetValue(EPlayerResourceType resType, std::uint64_t value) override
    {
        // Only the upper limit is checked, as an unsigned value cannot lie below 0. With a limit
        // of 100, setting 150 stores and returns 100, so the result may differ from what was asked
        // for.
        const std::uint64_t stored = std::min(value, GetMaxLimit(resType));
        Resource(resType).Set(stored);
        return stored;
    }

    std::uint64_t Increase(EPlayerResourceType resType, std::uint64_t deltaValue) override
    {
        return SetValue(resType, CappedAdd(GetValue(resType).Value(), deltaValue, GetMaxLimit(resType)));
    }

    std::uint64_t Decrease(EPlayerResourceType resType, std::uint64_t deltaValue) override
    {
        return SetValue(resType, CappedSubtract(GetValue(resType).Value(), deltaValue, GetMinLimit(resType)));
    }

    bool DecreaseIfLargerOrEqual(EPlayerResourceType resType, std::uint64_t delta) override
    {
        // Holding 5, a delta of 5 is taken and leaves 0, while a delta of 6 returns false with
        // nothing changed. A delta of 0 succeeds whatever is held.
        if (GetValue(resType).Value() < delta) {
            return false;
        }
        Decrease(resType, delta);
        return true;
    }

private:
    // Const, yet it returns a property that can be changed, because constness of the map does not
    // extend through the pointers. Only a number cast to the enum without an enumerator can miss
    // and throw, since the constructor covers the rest.
    ReactiveProperty<std::uint64_t>& Resource(EPlayerResourceType resType) const
    {
        const auto found = _resources.find(resType);
        if (found == _resources.end()) {
            throw std::out_of_range(fmt::format("There is no player resource {}", static_cast<int>(resType)));
        }
        return *found->second;
    }

    std::uint64_t InitialValue(EPlayerResourceType resType) const
    {
        // A type with no configured amount starts at 0. The limits are not applied to this value.
        const auto initial = _resourceInitialValues.find(resType);
        return initial == _resourceInitialValues.end() ? 0 : initial->second;
    }

    std::optional<SaveData> LoadRecord() const;

    Ref<ISaveService> _saveService;
    std::string _saveFileName;
    ResourceValues _resourceInitialValues;
    ResourceValues _resourceLimits;
    // Held apart, so that a reference handed out stays put.
    std::map<EPlayerResourceType, std::unique_ptr<ReactiveProperty<std::uint64_t>>> _resources;
    SaveData _saveData;
    // Declared last and so destroyed first, while the properties and the record that the callbacks
    // use still exist.
    std::vector<Subscription> _subscriptions;
};

namespace {

bool IsKnown(EPlayerResourceType type)
{
    return !Engine::EnumName(type).empty();
}

// Field names repeat those of ResourceAmount because both describe the same saved entry. The
// default of -1 matches no enumerator, so an entry that leaves the type unset counts as unknown
// instead of passing for Coins, which is 0.
struct StoredAmount {
    std::int32_t CurrencyType = -1;
    std::uint64_t Amount = 0;

    ENGINE_FIELDS(StoredAmount, (), CurrencyType, Amount)
};

/// The type is read as a number first, so that an unknown one is told apart from a damaged entry.
PlayerResourcesService::ResourceAmount ReadAmount(const Engine::Json::Value& json)
{
    StoredAmount stored;
    Engine::Json::Read(json, stored);
    return {static_cast<EPlayerResourceType>(stored.CurrencyType), stored.Amount};
}

bool Holds(const std::vector<PlayerResourcesService::ResourceAmount>& entries, EPlayerResourceType type)
{
    return std::ranges::find(entries, type, &PlayerResourcesService::ResourceAmount::CurrencyType) != entries.end();
}

} // namespace

// One damaged or unknown entry costs only itself: the others are kept, and the record is written again without it.
std::optional<PlayerResourcesService::SaveData> PlayerResourcesService::LoadRecord() const
{
    return _saveService->FastLoadWith<SaveData>(_saveFileName, [this](const Engine::Json::Value& json, SaveData& data) {
        for (const Engine::Json::Value& member : json.Members()) {
            if (member.Name() != "Resources") {
                continue;
            }
            for (const Engine::Json::Value& item : member.Items()) {
                // The try sits inside the loop so that an error in one entry moves on to the next
                // instead of ending the load.
                try {
                    const ResourceAmount entry = ReadAmount(item);
                    if (!IsKnown(entry.CurrencyType)) {
                        Log::Warning("[PlayerResourcesService]: skipped an entry of the unknown resource type {} in {}",
                                     static_cast<int>(entry.CurrencyType), _saveFileName);
                    } else if (Holds(data.Resources, entry.CurrencyType)) {
                        // The first entry of a type wins: Coins 5 followed by Coins 9 keeps 5. One
                        // entry per type also gives boot a single index and a single subscription
                        // for each property.
                        Log::Warning("[PlayerResourcesService]: skipped a second entry of resource type {} in {}",
                                     static_cast<int>(entry.CurrencyType), _saveFileName);
                    } else {
                        data.Resources.push_back(entry);
                    }
                } catch (const Engine::Json::Error& error) {
                    Log::Error("[PlayerResourcesService]: skipped a damaged entry of {}: {}", _saveFileName,
                               error.what());
                }
            }
        }
    });
}

Task<> PlayerResourcesService::BootInitializeAsync()
{
    const std::optional<SaveData> loaded = LoadRecord();
    _saveData = loaded.value_or(SaveData{});
    // Tracks whether the record differs from what was loaded by a missing type. It starts true
    // when there was no record at all, so a first run writes the file even before any resource
    // changes.
    bool completed = !loaded;
    Engine::ForEachEnumerator<EPlayerResourceType>([&](std::string_view, EPlayerResourceType type) {
        if (!Holds(_saveData.Resources, type)) {
            // A type whose entry was damaged is also absent here and so returns to its initial
            // value, as does an enumerator added since the last save.
            _saveData.Resources.push_back({type, InitialValue(type)});
            completed = true;
        }
    });
    if (completed) {
        _saveService->FastSave(_saveFileName, _saveData);
    }

    // No entry may be added, removed or moved after this loop starts, because each callback finds
    // its amount by position.
    for (std::size_t index = 0; index < _saveData.Resources.size(); ++index) {
        ReactiveProperty<std::uint64_t>& resource = Resource(_saveData.Resources[index].CurrencyType);
        // What was saved is taken as it stands; a limit lowered since then applies from the next change.
        resource.Set(_saveData.Resources[index].Amount);
        // Subscribing after Set keeps the loaded value from being saved back by its own
        // assignment. The callback writes the whole record, not just the changed amount.
        _subscriptions.push_back(resource.Subscribe([this, index](std::uint64_t value) {
            _saveData.Resources[index].Amount = value;
            _saveService->FastSave(_saveFileName, _saveData);
        }));
    }
    co_return;
}

namespace Config {
namespace {

struct UserResourceValue {
    EPlayerResourceType PlayerResourceType{};
    std::uint64_t Value = 0;

    ENGINE_FIELDS(UserResourceValue, (), PlayerResourceType, Value)
};

/// A later value of the same type replaces an earlier one.
ResourceValues ToMap(const std::vector<UserResourceValue>& values)
{
    ResourceValues map;
    for (const auto& [type, value] : values) {
        map.insert_or_assign(type, value);
    }
    return map;
}

class PlayerResourcesServiceScriptableInstaller final : public Zarnoc::AScriptableInstaller {
public:
    void Install(Engine::ContainerBuilder& builder) override
    {
        // The parameter names must match the Named texts in the service's constructor. Both lists
        // become maps here, so the service sees at most one amount and one limit per type.
        builder.Register<PlayerResourcesService>()
            .As<IPlayerResourcesService, ICustomBootInitializable>()
            .WithParameter("saveFileName", _saveFileName)
            .WithParameter("resourceInitialValues", ToMap(_resourceInitialValues))
            .WithParameter("resourceLimits", ToMap(_resourceLimits));
    }

private:
    std::vector<UserResourceValue> _resourceInitialValues;
    std::vector<UserResourceValue> _resourceLimits;
    std::string _saveFileName = "UserResources";

    ENGINE_FIELDS(PlayerResourcesServiceScriptableInstaller, (), _resourceInitialValues, _resourceLimits, _saveFileName)
};
ENGINE_REGISTER_ASSET(PlayerResourcesServiceScriptableInstaller);

} // namespace
} // namespace Config
} // namespace Quorbel::Rerudar

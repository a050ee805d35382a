/*
 * Keeps saved counters of the shop's rewards and refills them when at least a day has passed. At
 * boot DailyRewardsBigShop compares the time with the last refill and, when one is due, has the
 * storage write its initial values to the save file. The storage's own boot step loads that file
 * into reactive counters and from then on saves each change to them. A refill touches only the
 * file, so it reaches the counters only if it runs before that load.
 */
#include "game/shop/big_shop/big_shop_rewards.hpp"

#include <algorithm>
#include <array>

namespace Quorbel::Rerudar::View::Services::DailyRewardsMainShop {
namespace {

// These two must keep the refill ahead of the storage's load; otherwise the load would miss the
// new values.
constexpr int StoragePriority = 203;
constexpr int RefillPriority = 202;
// The counters, the refill and the check of loaded entries all go by this list. A type left out of
// it has no counter, and its saved entries are rejected.
constexpr std::array AllTypes{ERewardType::None, ERewardType::BucksForFree, ERewardType::BucksForWatchingAds,
                              ERewardType::CoinsForWatchingAds};

bool IsKnown(ERewardType type)
{
    return std::ranges::find(AllTypes, type) != AllTypes.end();
}

int ValueOr0(const RewardValues& values, ERewardType type)
{
    const auto found = values.find(type);
    return found == values.end() ? 0 : found->second;
}

} // namespace

BigShopRewardsStorage::BigShopRewardsStorage(Ref<ISaveService> saveService,
                                             Named<"rewardInitialValues", RewardValues> initialValues,
                                             Named<"rewardLimits", RewardValues> limits)
    : ICustomBootInitializable(StoragePriority),
      _saveService(std::move(saveService)),
      _rewardInitialValues(std::move(initialValues.value)),
      _rewardLimits(std::move(limits.value))
{
    // Every listed type has a counter from the start, so GetValue finds it even before the record
    // is loaded.
    for (const ERewardType type : AllTypes) {
        _currencies.try_emplace(type, 0);
    }
}

bool BigShopRewardsStorage::ExistAnyRewards() const
{
    return std::ranges::any_of(_currencies, [](const auto& counter) { return counter.second.Value() > 0; });
}

const ReactiveProperty<int>& BigShopRewardsStorage::GetValue(ERewardType type) const
{
    const auto found = _currencies.find(type);
    if (found == _currencies.end()) {
        throw std::out_of_range(fmt::format("There is no reward of type {}", static_cast<int>(type)));
    }
    return found->second;
}

void BigShopRewardsStorage::SetStartValues()
{
    Log::Info("SetStartValues");
    Data record;
    // The refill replaces the amounts instead of adding to them: with an initial value of 3, one
    // left over becomes 3 and not 4. A type without an initial value is written as 0.
    for (const ERewardType type : AllTypes) {
        record.Currencies.push_back({type, ValueOr0(_rewardInitialValues, type)});
    }
    _saveService->FastSave(Filename, record);
}

bool BigShopRewardsStorage::TryDecreaseResource(ERewardType type, int value)
{
    const auto found = _currencies.find(type);
    // With 2 left, taking 2 succeeds and leaves 0, while taking 3 returns false and changes
    // nothing.
    if (found == _currencies.end() || found->second.Value() < value) {
        return false;
    }
    found->second.Set(found->second.Value() - value);
    return true;
}

std::optional<int> BigShopRewardsStorage::TryGetLimit(ERewardType type) const
{
    // No value means that no limit is configured, which differs from a limit of 0.
    const auto found = _rewardLimits.find(type);
    return found == _rewardLimits.end() ? std::nullopt : std::optional(found->second);
}

Task<> BigShopRewardsStorage::BootInitializeAsync()
{
    _saveData = Load();
    for (std::size_t index = 0; index < _saveData.Currencies.size(); ++index) {
        // The lookup cannot fail, because Load returns only listed types. The counter is set
        // before the listener is added, so that Set does not save what was just read. The listener
        // finds its entry by index, so the entries must keep their order from here on.
        ReactiveProperty<int>& counter = _currencies.at(_saveData.Currencies[index].RewardType);
        counter.Set(_saveData.Currencies[index].Amount);
        _subscriptions.push_back(counter.Subscribe([this, index](int amount) {
            _saveData.Currencies[index].Amount = amount;
            _saveService->FastSave(Filename, _saveData);
        }));
    }
    co_return;
}

BigShopRewardsStorage::Data BigShopRewardsStorage::Load()
{
    // Entries are read one by one so that a malformed one costs only itself. If the list is
    // missing, the record stays empty and is completed below.
    const auto loaded = _saveService->FastLoadWith<Data>(Filename, [](const Engine::Json::Value& json, Data& data) {
        const auto& members = json.Members();
        const auto currencies = std::ranges::find(members, std::string_view("Currencies"), &Engine::Json::Value::Name);
        if (currencies == members.end()) {
            return;
        }
        for (const Engine::Json::Value& item : currencies->Items()) {
            try {
                Entry entry;
                Engine::Json::Read(item, entry);
                // The first entry of a type wins: of two for BucksForFree with 3 and 5, the 3 is
                // kept and the other is logged by the catch below. A repeat would tie two entries
                // to one counter.
                const bool isRepeated =
                    std::ranges::find(data.Currencies, entry.RewardType, &Entry::RewardType) != data.Currencies.end();
                if (!IsKnown(entry.RewardType) || isRepeated) {
                    throw Engine::Json::Error(
                        fmt::format("{} is no reward type of its own", static_cast<int>(entry.RewardType)));
                }
                data.Currencies.push_back(entry);
            } catch (const Engine::Json::Error& error) {
                Log::Error("Failed to deserialize an entry of '{}': {}", Filename, error.what());
            }
        }
    });
    Data record = loaded.value_or(Data());
    // The file is rewritten only when no record was loaded or a type had to be added with 0.
    bool isCompleted = !loaded;
    for (const ERewardType type : AllTypes) {
        if (std::ranges::find(record.Currencies, type, &Entry::RewardType) == record.Currencies.end()) {
            record.Currencies.push_back({type, 0});
            isCompleted = true;
        }
    }
    if (isCompleted) {
        _saveService->FastSave(Filename, record);
    }
    return record;
}

DailyRewardsBigShop::DailyRewardsBigShop(Ref<ISaveService> saveService, Named<"products", Products> products,
                                         Ref<IBigShopRewardsStorage> storage)
    : ICustomBootInitializable(RefillPriority),
      _saveService(std::move(saveService)),
      _products(std::move(products.value)),
      _storage(std::move(storage))
{}

Task<> DailyRewardsBigShop::BootInitializeAsync()
{
    const DateTime now = Time::Now();
    // Without a stored time the day starts now, so the difference below is zero and the first
    // refill is at least a day away.
    if (const auto last = _saveService->FastLoad<DateTime>(_lastUpdateKey)) {
        _lastUpdateTime = *last;
    } else {
        _lastUpdateTime = now;
        _saveService->FastSave(_lastUpdateKey, _lastUpdateTime);
    }
    // This counts 24 full hours, not a change of date: a refill at 18:00 is not due again at 09:00
    // the next morning. After three days away there is still one refill, and the next day counts
    // from now.
    if (now - _lastUpdateTime >= std::chrono::days(1)) {
        _storage->SetStartValues();
        _lastUpdateTime = now;
        _saveService->FastSave(_lastUpdateKey, _lastUpdateTime);
        Log::Info("_saveService.FastSave(_lastUpdateKey, _lastUpdateTime);");
    }
    co_return;
}

} // namespace Quorbel::Rerudar::View::Services::DailyRewardsMainShop

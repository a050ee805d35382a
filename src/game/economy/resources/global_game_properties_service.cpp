/*
 * Holds named unsigned counters as reactive properties in a map that is filled only by the
 * constructor. Reads and writes both reach a property through Find, so an unknown name throws
 * before anything changes, while Increase and Decrease compute the new amount from the current one
 * and hand it to SetValue.
 */
#include "game/economy/resources/global_game_properties_service.hpp"

#include <limits>
#include <stdexcept>

namespace Quorbel::Rerudar {

GlobalGamePropertiesService::GlobalGamePropertiesService(const std::map<std::string, std::uint64_t>& entries)
{
    for (const auto& [key, value] : entries) {
        _properties.emplace(key, std::make_unique<ReactiveProperty<std::uint64_t>>(value));
    }
}

const ReactiveProperty<std::uint64_t>& GlobalGamePropertiesService::GetValue(std::string key) const
{
    return Property(key);
}

std::uint64_t GlobalGamePropertiesService::GetMaxLimit(std::string /*key*/) const
{
    return std::numeric_limits<std::uint64_t>::max();
}

std::uint64_t GlobalGamePropertiesService::GetMinLimit(std::string /*key*/) const
{
    return 0;
}

std::uint64_t GlobalGamePropertiesService::SetValue(std::string key, std::uint64_t value)
{
    // No clamping is needed: the limits are 0 and the largest 64-bit number, so they admit every
    // value this type can hold.
    Property(key).Set(value);
    return value;
}

std::uint64_t GlobalGamePropertiesService::Increase(std::string key, std::uint64_t deltaValue)
{
    return SetValue(key, CappedAdd(GetValue(key).Value(), deltaValue, GetMaxLimit(key)));
}

std::uint64_t GlobalGamePropertiesService::Decrease(std::string key, std::uint64_t deltaValue)
{
    return SetValue(key, CappedSubtract(GetValue(key).Value(), deltaValue, GetMinLimit(key)));
}

const ReactiveProperty<std::uint64_t>& GlobalGamePropertiesService::Property(const std::string& key) const
{
    return Find(_properties, key);
}

ReactiveProperty<std::uint64_t>& GlobalGamePropertiesService::Property(const std::string& key)
{
    return Find(_properties, key);
}

// An unknown name is an error rather than a new entry: a typing mistake would otherwise start a property of its own.
ReactiveProperty<std::uint64_t>& GlobalGamePropertiesService::Find(const Properties& properties, const std::string& key)
{
    // Looking up with find rather than operator[] keeps the map from growing on a miss.
    const auto found = properties.find(key);
    if (found == properties.end()) {
        throw std::out_of_range("There is no game property " + key);
    }
    // The map is const here but the pointed-to property is not, which lets one lookup serve both
    // overloads of Property.
    return *found->second;
}

} // namespace Quorbel::Rerudar

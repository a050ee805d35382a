#pragma once

#include "game/economy/resources/player_resources_service.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Quorbel::Rerudar {

class IGlobalGamePropertiesService : public IResourcesService<std::string, std::uint64_t> {};

/// Whole-number properties of the game by name, each from 0 to the largest 64-bit value. Nothing is saved, and nothing
/// adds an entry yet: reading a name that is not there throws `std::out_of_range`.
class GlobalGamePropertiesService final : public IGlobalGamePropertiesService {
public:
    GlobalGamePropertiesService() = default;
    /// Starts with these entries, for whoever will one day define properties.
    explicit GlobalGamePropertiesService(const std::map<std::string, std::uint64_t>& entries);

    const ReactiveProperty<std::uint64_t>& GetValue(std::string key) const override;
    std::uint64_t GetMaxLimit(std::string key) const override;
    std::uint64_t GetMinLimit(std::string key) const override;
    std::uint64_t SetValue(std::string key, std::uint64_t value) override;
    std::uint64_t Increase(std::string key, std::uint64_t deltaValue) override;
    std::uint64_t Decrease(std::string key, std::uint64_t deltaValue) override;

private:
    ReactiveProperty<std::uint64_t>& Property(const std::string& key) const;

    // Held apart, so that a reference handed out stays put.
    std::map<std::string, std::unique_ptr<ReactiveProperty<std::uint64_t>>> _properties;
};

} // namespace Quorbel::Rerudar

#pragma once

#include "framework/util/resources_service.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Quorbel::Rerudar {

class IGlobalGamePropertiesService : public IResourcesService<std::string, std::uint64_t> {};

/// Whole-number properties of the game by name, each from 0 to the largest 64-bit value. Nothing is saved. The names
/// are fixed when the service is made, and the game makes it with none: using a name that is not there, to read or to
/// set, throws `std::out_of_range`.
class GlobalGamePropertiesService final : public IGlobalGamePropertiesService {
public:
    GlobalGamePropertiesService() = default;
    explicit GlobalGamePropertiesService(const std::map<std::string, std::uint64_t>& entries);

    const ReactiveProperty<std::uint64_t>& GetValue(std::string key) const override;
    std::uint64_t GetMaxLimit(std::string key) const override;
    std::uint64_t GetMinLimit(std::string key) const override;
    std::uint64_t SetValue(std::string key, std::uint64_t value) override;
    std::uint64_t Increase(std::string key, std::uint64_t deltaValue) override;
    std::uint64_t Decrease(std::string key, std::uint64_t deltaValue) override;

private:
    const ReactiveProperty<std::uint64_t>& Property(const std::string& key) const;
    ReactiveProperty<std::uint64_t>& Property(const std::string& key);

    // Held apart, so that a reference handed out stays put.
    using Properties = std::map<std::string, std::unique_ptr<ReactiveProperty<std::uint64_t>>>;
    static ReactiveProperty<std::uint64_t>& Find(const Properties& properties, const std::string& key);

    Properties _properties;
};

} // namespace Quorbel::Rerudar

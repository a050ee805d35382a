#pragma once

#include "engine/serialization/fields.hpp"
#include "framework/prelude.hpp"
#include "framework/util/resources_service.hpp"

#include <cstdint>

namespace Quorbel::Rerudar {

/// The player's whole-number resources, apart from the currencies of the money store. Saved as their numbers.
enum class EPlayerResourceType { Coins = 0, Bucks = 1 };
ENGINE_ENUM(EPlayerResourceType, Coins, Bucks)

class IPlayerResourcesService : public IResourcesService<EPlayerResourceType, std::uint64_t> {
public:
    /// Takes `delta` only when that much is held.
    virtual bool DecreaseIfLargerOrEqual(EPlayerResourceType resType, std::uint64_t delta) = 0;
};

} // namespace Quorbel::Rerudar

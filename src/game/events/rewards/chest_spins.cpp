/*
 * Keeps one saved record of owed spins, which Owe raises, Take lowers and Owed reads. All three go
 * through Load, which turns a record without spins or without a chest into the empty one, so they
 * need to test only the count and the address.
 */
#include "game/events/rewards/chest_spins.hpp"

#include "services/save/save_service.hpp"

namespace Quorbel::Rerudar::ChestSpins {
namespace {

OwedChestSpins Load(const ISaveService& saveService)
{
    auto owed = saveService.FastLoad<OwedChestSpins>(std::string(SaveKey)).value_or(OwedChestSpins{});
    if (owed.Spins <= 0 || owed.Chest.empty()) {
        return {};
    }
    return owed;
}

} // namespace

void Owe(ISaveService& saveService, const std::string& address)
{
    OwedChestSpins owed = Load(saveService);
    if (owed.Chest != address) {
        // With two spins of one chest owed, owing another chest leaves one spin, of the new chest.
        owed = {address, 0};
    }
    owed.Spins += 1;
    saveService.FastSave(std::string(SaveKey), owed);
}

void Take(ISaveService& saveService, const std::string& address)
{
    OwedChestSpins owed = Load(saveService);
    if (owed.Spins == 0 || owed.Chest != address) {
        return;
    }
    owed.Spins -= 1;
    saveService.FastSave(std::string(SaveKey), owed.Spins > 0 ? owed : OwedChestSpins{});
}

std::optional<std::string> Owed(const ISaveService& saveService)
{
    OwedChestSpins owed = Load(saveService);
    return owed.Spins > 0 ? std::optional(owed.Chest) : std::nullopt;
}

} // namespace Quorbel::Rerudar::ChestSpins

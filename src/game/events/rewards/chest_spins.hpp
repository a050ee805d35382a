#pragma once

#include "framework/prelude.hpp"

#include <optional>
#include <string>

namespace Quorbel::Rerudar {

namespace Peristence {
class ISaveService;
}

/// The spins of a won chest that the player has not yet taken. They are saved in the frame that earns them and in the
/// frame that rolls, together with what those frames pay, so that a chest won before the game was closed is opened
/// when the street is next shown, and no spin is given twice.
namespace ChestSpins {

struct OwedChestSpins {
    /// The chest's address.
    std::string Chest;
    int Spins = 0;

    ENGINE_FIELDS(OwedChestSpins, (), Chest, Spins)
};

inline constexpr std::string_view SaveKey = "ChestSpinsOwed";

/// One more spin of the chest at `address`. A spin still owed of another chest is given up for it.
void Owe(Peristence::ISaveService& saveService, const std::string& address);

/// One spin of the chest at `address` taken. Nothing when none of it is owed.
void Take(Peristence::ISaveService& saveService, const std::string& address);

/// The address of the chest with a spin owed, if any.
std::optional<std::string> Owed(const Peristence::ISaveService& saveService);

} // namespace ChestSpins
} // namespace Quorbel::Rerudar

#pragma once

#include "game/economy/props_saves.hpp"
#include "game/economy/store/build_order.hpp"

namespace Quorbel::Rerudar {

class NewRoomsData;

/// The income per second of each room. It is not saved: it is counted from the props at boot and raised by purchases.
class IncomeCache final {
public:
    /// A room that has no props or no configuration counts 0.
    void CalculateCPS(const BuildOrder& builtRooms, const PropsSaves& props, const NewRoomsData& config);
    void Increase(const std::string& moneyKey, const std::string& roomName, float increase);

    float OfCurrency(const std::string& moneyKey) const;
    float OfRoom(const std::string& moneyKey, const std::string& roomName) const;

private:
    tsl::ordered_map<std::string, tsl::ordered_map<std::string, float>> CalculatedCPS;
};

} // namespace Quorbel::Rerudar

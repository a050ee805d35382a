#pragma once

#include "playtest/monkey/purchase_audit.hpp"

#include <vector>

namespace Playtest {

/// Counts what the monkey has met and bought, so that a script can insist that it got far.
class Diary final {
public:
    Diary();

    /// Counts each screen, shop, tip and advert that has come up since the last look.
    void LookAround();

    void Note(const PurchaseAudit::Purchases& bought);
    void Note(const std::string& event, int times = 1) { _counts[event] += times; }

    bool Has(const std::string& event) const;

    /// As in "advert 2, booster 5, prop 31".
    std::string Summary() const;

private:
    std::map<std::string, int> _counts;
    /// For each sight, whether it was there at the last look.
    std::vector<bool> _inView;
};

} // namespace Playtest

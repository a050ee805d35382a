#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Playtest {

class Driver;

/// Follows what is committed, which is all that a kill would leave. No commit may take money without delivering
/// something, and neither a commit nor a restart may take back a level that was bought.
class PurchaseAudit final {
public:
    struct Purchases {
        int props = 0;
        int tapUpgrades = 0;
        int boosters = 0;
        /// Currencies that rose while another fell, as in the bank.
        int exchanges = 0;
        /// A plot cleared, or a room bought to build on one.
        int plots = 0;
        int entries = 0;
    };

    /// Reads a saved text, none when the key is not there.
    using Reader = std::function<std::optional<std::string>(const std::string& key)>;

    /// Follows what the game has committed.
    explicit PurchaseAudit(Driver& driver);
    /// Starts from any save, such as one copied while the game was running.
    explicit PurchaseAudit(Reader read);

    /// The checks that follow read this save.
    void ReadFrom(Reader read);

    /// Call it after every commit. Throws when the books do not balance; otherwise tells what was bought.
    Purchases Check();

private:
    struct Belongings {
        std::map<std::string, float> balances;
        int propLevels = 0;
        int tapUpgrades = 0;
    };

    bool HasChanged(const std::string& key);

    /// None when it is as it was, or unreadable.
    template <class T>
    std::optional<T> ReadIfChanged(const std::string& key);

    void UpdateBelongings();

    Reader _read;
    Belongings _belongings;
    std::map<std::string, std::string> _lastTexts;
};

} // namespace Playtest

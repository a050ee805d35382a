/*
 * Gathers two lists of keys from the assets, those that are saved and those of the shop badge, and
 * then looks up the key of every daily offer in the scenes on both. The lists must be complete
 * before the pass over the offers starts.
 */
#include "content_check/inspection.hpp"
#include "content_check/rules.hpp"
#include "game/rewards/daily_purch.hpp"
#include "services/save/save_strategy.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace ContentCheck {

using namespace Quorbel::Rerudar;

void OffersAreSavedAndBadged(Inspection& inspection)
{
    std::vector<std::string> saved;
    // This assigns, so of several such assets the last one counts, while the badge keys below add
    // up.
    inspection.ForEachAsset<Config::SaveServicePreferencesJsonStrategySO>(
        [&](const Config::SaveServicePreferencesJsonStrategySO& keyList) { saved = keyList.FileNames; });
    std::vector<std::string> badged;
    inspection.ForEachAsset<NotificationServiceInstaller>([&](const NotificationServiceInstaller& badges) {
        badged.insert(badged.end(), badges.ShopKeys().begin(), badges.ShopKeys().end());
    });
    const auto has = [](const std::vector<std::string>& keys, const std::string& key) {
        return std::ranges::find(keys, key) != keys.end();
    };
    inspection.ForEachComponent<DailyPurch>([&](const DailyPurch& offer) {
        // The key comes from the name of the scene object, so whoever renames the object must
        // change both lists too.
        const std::string key = DailyPurch::SaveKeyFor(offer.Object().Name());
        // A key that is on neither list is reported for this one only, as the throw ends the check
        // of the offer.
        if (!has(saved, key)) {
            throw std::runtime_error(fmt::format("the offer's key {} is not on the key list config/saves", key));
        }
        if (!has(badged, key)) {
            throw std::runtime_error(fmt::format("the offer's key {} is not on the shop badge's list", key));
        }
    });
}

} // namespace ContentCheck

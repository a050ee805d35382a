/*
 * Keeps one count for each event name, fed by what comes into view and by the purchases that an
 * audit found. A look compares the present view with the one before, so a screen that stays up
 * counts once and counts again only after a look has found it gone. The questions and the summary
 * read the same counts.
 */
#include "playtest/monkey/diary.hpp"

#include "playtest/obstacles.hpp"
#include "playtest/target.hpp"

#include <fmt/core.h>

namespace Playtest {
namespace {

// The name is the event that gets counted, and the target is the text by which the thing is looked
// up.
struct Sight {
    const char* name;
    const char* target;
};

constexpr Sight Sights[] = {
    {"menu", "MainMenuScreen"},
    {"settings", "SettingsScreen"},
    {"roadmap", "RoadmapScreen"},
    {"room", "RoomScreen"},
    {"wardrobe", "PlayerCustomizationScreen"},
    {"avatar-room", "PlayerAvatarScreen"},
    {"mini-game", "MiniGameScreen"},
    {"mini-game-over", "MiniGameResultScreen._canvas"},
    {"prop-shop", "LocalRoomShop._shopPanel"},
    {"booster-shop", "BoostersShop._shopPanel"},
    {"bank", "BankBrain._canvasGroup"},
    {"clearing", "ClearPopup"},
    {"room-choice", "IncorporatedChosePopup"},
    // Each room, by its props.
    {"korrik", "/Korrik"},
    {"smoke-room", "/Smoke Room"},
    {"greenhouse", "/Greenhouse"},
    {"gem-cave", "/Gem Cave"},
    {"star-loft", "/StarLoft"},
    {"story", "Narrative._nextButton"},
    {"upgrade-tip", "NarrativeScreen/UpgradeTip"},
    {"shop-tip", "NarrativeScreen/ShopTip"},
    {"booster-tip", "NarrativeScreen/BoosterTip"},
    {"offline-income", "DailyRewardPopup"},
    {"advert", "HouseAdvertScreen"},
    {"rating", "RaitingPopup"},
    {"offers", "DonateScreen"},
    {"calendar", "DailyRewardScreen"},
    {"fair", "EventEnterPopup"},
    {"prizes", "EventRewardScreen"},
    {"cooking", "CookingScreen"},
};

} // namespace

// One flag for each row of the table, matched by position. All start false, so what is already
// showing at the first look is counted.
Diary::Diary() : _inView(std::size(Sights)) {}

void Diary::LookAround()
{
    for (std::size_t i = 0; i < _inView.size(); ++i) {
        const bool isInView = IsShowing(Target(Sights[i].target));
        // A zero is noted too, which creates the entry. Sights that were never met therefore
        // appear in the summary with 0.
        Note(Sights[i].name, isInView && !_inView[i] ? 1 : 0);
        _inView[i] = isInView;
    }
}

void Diary::Note(const PurchaseAudit::Purchases& bought)
{
    Note("prop", bought.props);
    Note("tap-upgrade", bought.tapUpgrades);
    Note("booster", bought.boosters);
    Note("exchange", bought.exchanges);
    Note("plot", bought.plots);
    Note("event-entry", bought.entries);
}

bool Diary::Has(const std::string& event) const
{
    const auto found = _counts.find(event);
    // An entry alone proves nothing, since looks and audits also note zeros.
    return found != _counts.end() && found->second > 0;
}

std::string Diary::Summary() const
{
    std::string summary;
    // The map is sorted by name, so equal counts give the same text whatever order the events came
    // in.
    for (const auto& [event, count] : _counts) {
        summary += fmt::format("{}{} {}", summary.empty() ? "" : ", ", event, count);
    }
    return summary;
}

} // namespace Playtest

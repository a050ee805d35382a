/*
 * Runs the table of rules in order on one shared Inspection, then the source scan if a folder is
 * given, and returns the faults. The Inspection loads everything in its constructor, so loading
 * faults are in the set before the first rule runs.
 */
#include "content_check/rules.hpp"

#include "content_check/inspection.hpp"

namespace ContentCheck {
namespace {

// The entries take an Inspection and nothing else; TermsInCodeExist needs the folder too and is
// called on its own.
constexpr void (*Rules[])(Inspection&) = {
    CatalogPointsAtFiles,
    TranslationsAgree,
    TextsCanBeDrawn,
    BalanceTablesAreFresh,
    BalanceTablesCoverEveryLevel,
    RoomsKeepApartInSaves,
    RoomsShowTheirMoney,
    RoomsCanBeBuilt,
    GradesHaveProductionEffects,
    ZoomShowsAllProps,
    EveryGradeHasAColour,
    BankCurrenciesArePriced,
    OffersAreSavedAndBadged,
    ProductNamesTakeTheirNumber,
    ProductsSitOnCardsTheyDrive,
    WardrobeItemsAreUniqueAndWearTheHerosSkins,
    CookingLevelsPayWhatThePopupShows,
};

} // namespace

std::set<std::string> FindFaults(const std::string& sourceFolder)
{
    Inspection inspection;
    for (const auto rule : Rules) {
        // Catches what a rule throws outside its own Try calls, so that the next rule still runs.
        inspection.Try(Engine::Node(), [&] { rule(inspection); });
    }
    if (!sourceFolder.empty()) {
        TermsInCodeExist(inspection, sourceFolder);
    }
    return inspection.Faults();
}

} // namespace ContentCheck

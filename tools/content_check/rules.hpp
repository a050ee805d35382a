#pragma once

#include <set>
#include <string>

namespace ContentCheck {

class Inspection;

/// Loads the running application's content, applies every rule and returns the faults. Without a folder of
/// source code, the terms that only code names go unchecked.
std::set<std::string> FindFaults(const std::string& sourceFolder = {});

// The rules: what must hold beyond each file loading. A new one is declared here and listed in rules.cpp.

/// Every address in the catalog is that of a file.
void CatalogPointsAtFiles(Inspection& inspection);
/// Every term has every language, and its translations take the same arguments.
void TranslationsAgree(Inspection& inspection);
/// Every character of every text has a glyph, and every inline sprite is on the sheet.
void TextsCanBeDrawn(Inspection& inspection);
/// Every term that the code makes from a literal exists.
void TermsInCodeExist(Inspection& inspection, const std::string& sourceFolder);

/// The baked balance tables can be read, and are what the coefficients give.
void BalanceTablesAreFresh(Inspection& inspection);
/// They hold the top level of a room's top grade (the last that has production effects) in every build that can occur.
void BalanceTablesCoverEveryLevel(Inspection& inspection);
/// The base room is listed, and no two rooms or boosters share a name, which is their key in the saves.
void RoomsKeepApartInSaves(Inspection& inspection);
/// Each room's currency has a picture for its taps to throw.
void RoomsShowTheirMoney(Inspection& inspection);

/// Each room is bought with its own currency and has a name in every language; the base room, which is never bought, is
/// the one that the room-choice popup leaves out.
void RoomsCanBeBuilt(Inspection& inspection);

/// Every room has props, and production effects for each of their grade numbers.
void GradesHaveProductionEffects(Inspection& inspection);
/// Whichever prop was bought last, the zoom ends with every grade of every prop so far in view.
void ZoomShowsAllProps(Inspection& inspection);

/// The prop shop's row has a colour for every grade of every room's props.
void EveryGradeHasAColour(Inspection& inspection);

/// Each currency that pays in a bank is sold by one of its rows, which notes the figures that price it, and no two
/// rows sell the same one.
void BankCurrenciesArePriced(Inspection& inspection);

/// Every daily offer's record is on the key list and on the shop badge's list.
void OffersAreSavedAndBadged(Inspection& inspection);
/// A product's name term has `{0}` in every language exactly when its kind puts a number there.
void ProductNamesTakeTheirNumber(Inspection& inspection);
/// Energy and resource products sit on the resource card and nothing else does, since only they set it up; a big-shop
/// card counts a kind of reward that the big shop limits.
void ProductsSitOnCardsTheyDrive(Inspection& inspection);

/// A wardrobe item's id is its own over every slot, an item with colour variants has some, and its presets name skins
/// and slots that the hero has.
void WardrobeItemsAreUniqueAndWearTheHerosSkins(Inspection& inspection);

/// A cooking level has no more rewards than the reward popup has tiles, at most one chest, and no clothes, which only a
/// chest gives.
void CookingLevelsPayWhatThePopupShows(Inspection& inspection);

} // namespace ContentCheck

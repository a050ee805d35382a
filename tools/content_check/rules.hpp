#pragma once

#include <set>
#include <string>

namespace ContentCheck {

class Inspection;

/// Loads the running application's content, applies every rule and returns the faults.
std::set<std::string> FindFaults();

// The rules: what must hold beyond each file loading. A new one is declared here and listed in rules.cpp.

/// Every address in the catalog is that of a file.
void CatalogPointsAtFiles(Inspection& inspection);
/// Every term has every language, and its translations take the same arguments.
void TranslationsAgree(Inspection& inspection);
/// Every character of every text has a glyph, and every inline sprite is on the sheet.
void TextsCanBeDrawn(Inspection& inspection);

} // namespace ContentCheck

/*
 * Checks names by scanning the list in order, and registers the list as an asset type.
 */
#include "framework/brindlework/entry_database.hpp"

#include "engine/assets/asset_type.hpp"

#include <algorithm>

namespace Brindlework {

bool EntryDatabase::HasEntry(const std::string& name) const
{
    return std::ranges::find(_entries, name) != _entries.end();
}

ENGINE_REGISTER_ASSET(EntryDatabase);

} // namespace Brindlework

/*
 * Registers the scene-object tag database as an engine asset type.
 */
#include "framework/brindlework/tag_database.hpp"

#include "engine/assets/asset_type.hpp"

namespace Brindlework {

ENGINE_REGISTER_ASSET(SceneObjectTagDatabase);

} // namespace Brindlework

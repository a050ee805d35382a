/*
 * Registers `SceneObjectDatabase` as an asset type; its logic lives in templates.
 */
#include "framework/brindlework/data_provider.hpp"

#include "engine/assets/asset_type.hpp"

namespace Brindlework {

ENGINE_REGISTER_ASSET(SceneObjectDatabase);

} // namespace Brindlework

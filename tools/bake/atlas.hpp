#pragma once

#include "bake/workspace.hpp"

namespace Bake {

/// Makes the atlas of one folder of drawings. Only changed drawings are rasterised, and an unchanged atlas is left as
/// it is.
void BakeAtlas(const Path& folder, Workspace& workspace);

} // namespace Bake

#pragma once

#include "engine/prelude.hpp"

// Every root namespace above the engine speaks its everyday vocabulary.

namespace Brindlework {
using namespace Engine::Prelude;
}

namespace Zarnoc {
using namespace Engine::Prelude;
}

namespace UiScenes {
using namespace Engine::Prelude;
}

namespace Quorbel {
using namespace Engine::Prelude;
}

namespace Game {
using namespace Engine::Prelude;
}

namespace Services {
using namespace Engine::Prelude;
}

// Inside Quorbel the name Zarnoc means this nested namespace, so it shows the outer one's members as well.
namespace Quorbel::Zarnoc {
using namespace ::Zarnoc;
}

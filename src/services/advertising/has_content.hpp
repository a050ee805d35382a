#pragma once

#include "engine/assets/content.hpp"

namespace Dravel::Advertisement {

/// The game does without adverts when their files are missing, so those are looked for before they are loaded.
inline bool HasContent(std::string_view address)
{
    return Engine::Runtime::Get<Engine::Content>().Locate(std::string(address) + ".yaml").has_value();
}

} // namespace Dravel::Advertisement

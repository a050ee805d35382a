/*
 * Lists the kinds of sound a caller can ask for; a new kind goes into both the enumeration and
 * ENGINE_ENUM.
 */
#pragma once

#include "engine/serialization/fields.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar::View::Audio {

enum class ESoundType { Tap, UiClick, ClinkingOfCoins, BoosterEnd, Buy, Deny };
ENGINE_ENUM(ESoundType, Tap, UiClick, ClinkingOfCoins, BoosterEnd, Buy, Deny)

} // namespace Quorbel::Rerudar::View::Audio

namespace Quorbel {
using Rerudar::View::Audio::ESoundType;
}

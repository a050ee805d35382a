#pragma once

#include "framework/prelude.hpp"

namespace Dravel::Advertisement {

using namespace Engine::Prelude;

/// How a request for an advert ended. `Completed` is the only success: with any other, no reward is due and nothing
/// more needs doing.
enum class AdvertisementStatus { None, NotLoaded, Completed, Failed, Disabled, AlreadyShowing, Canceled };
ENGINE_ENUM(AdvertisementStatus, None, NotLoaded, Completed, Failed, Disabled, AlreadyShowing, Canceled)

} // namespace Dravel::Advertisement

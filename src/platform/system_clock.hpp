/*
 * Stateless access to the system's time and zone, asked anew on each call.
 */
#pragma once

#include "engine/ports/clock.hpp"

namespace Platform {

class SystemClock final : public Engine::IClock {
public:
    Engine::Instant Now() const override;
    std::chrono::minutes UtcOffset(Engine::Instant at) const override;
};

} // namespace Platform

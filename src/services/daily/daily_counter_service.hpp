#pragma once

#include "framework/prelude.hpp"

#include <cstdint>
#include <string>

namespace Quorbel::Services::Daily {

/// Named counts that start every local calendar day at zero, for what may happen only so many times a day. A counter
/// exists from its first use, and every change is saved. All operations throw until the service has booted.
class IDailyCounterService {
public:
    virtual ~IDailyCounterService() = default;

    /// The counter lives as long as the service.
    virtual const ReactiveProperty<std::uint32_t>& GetCounter(const std::string& counterId) = 0;

    /// Returns the new count, which stays at the largest number rather than wrap around.
    virtual std::uint32_t Increase(const std::string& counterId) = 0;

    virtual void Reset(const std::string& counterId) = 0;
};

} // namespace Quorbel::Services::Daily

namespace Quorbel {
using Services::Daily::IDailyCounterService;
}

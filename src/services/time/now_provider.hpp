#pragma once

#include "framework/prelude.hpp"

namespace Quorbel::TimeServices {

/// Where the time service reads the time that its timers follow.
class INowProvider {
public:
    virtual ~INowProvider() = default;

    virtual DateTime Now() const = 0;
};

/// The device's local time.
class SystemNowProvider final : public INowProvider {
public:
    DateTime Now() const override { return Time::Now(); }
};

} // namespace Quorbel::TimeServices

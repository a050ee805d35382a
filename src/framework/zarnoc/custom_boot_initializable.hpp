#pragma once

#include "framework/prelude.hpp"

namespace Quorbel::Zarnoc::Override {

/// A service with a start-up step of its own. It takes part in boot by being registered under this interface too; boot
/// then awaits the steps one after another, once a run, from the lowest priority up.
class ICustomBootInitializable {
public:
    virtual ~ICustomBootInitializable() = default;

    virtual int Priority() const = 0;
    virtual Task<> BootInitializeAsync() = 0;
};

} // namespace Quorbel::Zarnoc::Override

namespace Quorbel {
using Zarnoc::Override::ICustomBootInitializable;
}

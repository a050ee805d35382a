#pragma once

#include "framework/prelude.hpp"

namespace Quorbel::Zarnoc::Override {

/// A service with a start-up step of its own. It takes part in boot by being registered under this interface too; boot
/// then awaits the steps one after another, once a run, from the lowest priority up.
class ICustomBootInitializable {
public:
    virtual ~ICustomBootInitializable() = default;

    int Priority() const { return _priority; }

    /// Counts until boot has put the steps in order.
    void SetPriority(int priority) { _priority = priority; }

    virtual Task<> BootInitializeAsync() = 0;

protected:
    explicit ICustomBootInitializable(int priority = 0) : _priority(priority) {}

private:
    int _priority;
};

} // namespace Quorbel::Zarnoc::Override

namespace Quorbel {
using Zarnoc::Override::ICustomBootInitializable;
}

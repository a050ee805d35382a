#pragma once

#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {

/// Energy, between 0 and its maximum, which refills by itself over time.
class IEnergyService {
public:
    virtual ~IEnergyService() = default;

    virtual const ReactiveProperty<double>& Value() const = 0;
    virtual double MaxLimit() const = 0;
    /// The time left to the next restored unit; zero while nothing is being restored.
    virtual const ReactiveProperty<TimeSpan>& RestorationTimer() const = 0;
    /// Each returns the value stored, kept within 0 and the maximum.
    virtual double SetValue(double value) = 0;
    virtual double Increase(double value) = 0;
    virtual double Decrease(double value) = 0;
};

} // namespace Quorbel::Rerudar

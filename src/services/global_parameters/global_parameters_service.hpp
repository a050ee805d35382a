#pragma once

#include "framework/util/resources_service.hpp"

#include <string>

namespace Quorbel::Rerudar::GlobalParameters {

/// Named numbers that tune the game, each between optional limits. A parameter exists from its first use, with its
/// configured initial value or 0, and every change is saved.
///
/// A temporary change is applied at once and taken back when its span ends, also when the game was closed meanwhile.
/// It takes back exactly what it applied, so a change that a limit cut short never moves the value for good. While its
/// span or its cool-down runs, another change with the same operation id is refused.
class IGlobalParametersService : public IResourcesService<std::string, float> {
public:
    /// False, with the value untouched, while the operation id is taken.
    virtual bool IncreaseFor(const std::string& paramName, float delta, TimeSpan duration,
                             const std::string& operationId, TimeSpan coolDown) = 0;
    virtual bool DecreaseFor(const std::string& paramName, float delta, TimeSpan duration,
                             const std::string& operationId, TimeSpan coolDown) = 0;
};

} // namespace Quorbel::Rerudar::GlobalParameters

namespace Quorbel {
using Rerudar::GlobalParameters::IGlobalParametersService;
}

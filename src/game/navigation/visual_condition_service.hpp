#pragma once

#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {

class IVisualCondidionService {
public:
    virtual ~IVisualCondidionService() = default;

    /// Loads the scene that holds the cloud, which then stays for the rest of the run.
    virtual Task<> InitializeAsync() = 0;
};

} // namespace Quorbel::Rerudar

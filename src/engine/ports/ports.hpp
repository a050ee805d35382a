#pragma once

#include <memory>

namespace Engine {

class IClock;

/// Everything outside the process that an application talks to. Whoever starts one chooses the back ends.
struct Ports {
    std::shared_ptr<IClock> clock;
};

} // namespace Engine

#pragma once

#include "engine/prelude.hpp"

#include <sys/resource.h>

#include <csignal>

namespace Testing {

/// Makes the system refuse every write that would make a file longer, as a full disk does, until the result goes.
inline Engine::Subscription FillTheDisk()
{
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit nothing{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
    return Engine::Subscription([usual, handler] {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    });
}

} // namespace Testing

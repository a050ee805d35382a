#include "framework/brindlework/disposables_cache.hpp"

namespace Brindlework {

void DisposablesCache::DisposeAll()
{
    for (Subscription& item : std::exchange(_disposables, {})) {
        item.Dispose();
    }
}

void DisposablesCache::Dispose()
{
    if (!std::exchange(_disposed, true)) {
        DisposeAll();
    }
}

} // namespace Brindlework

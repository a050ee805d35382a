#pragma once

#include "framework/prelude.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class RemoteContent;
}

namespace Brindlework::AddressableExtensions {

/// Where labelled content comes from. Finding reads only the catalog: it gives the addresses that carry all of a set of
/// labels, in catalog order, and downloads nothing. Fetching makes one of those addresses ready for `Content` to load,
/// and is done when it is first asked for.
struct LabelSource {
    std::function<Task<std::vector<std::string>>(std::vector<std::string> labels)> find;
    /// A failed fetch throws its error.
    std::function<Task<>(std::string address)> fetch;
};

/// The game's own catalog, whose files are always there.
LabelSource GameContentLabels();

/// A remote catalog, which must be loaded already. A file is downloaded when it is fetched, not when it is found.
LabelSource RemoteContentLabels(std::shared_ptr<Engine::RemoteContent> remote);

} // namespace Brindlework::AddressableExtensions

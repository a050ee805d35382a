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

/// Finds the addresses that carry all of a set of labels, in catalog order, and makes them ready for `Content` to
/// load.
using LabelSource = std::function<Task<std::vector<std::string>>(std::vector<std::string> labels)>;

/// The game's own catalog.
LabelSource GameContentLabels();

/// A remote catalog, which must be loaded already. The files found are downloaded before they are given; a failed
/// download fails the search with its error.
LabelSource RemoteContentLabels(std::shared_ptr<Engine::RemoteContent> remote);

} // namespace Brindlework::AddressableExtensions

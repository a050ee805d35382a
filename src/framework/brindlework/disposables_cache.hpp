#pragma once

#include "framework/prelude.hpp"

#include <vector>

namespace Brindlework {

/// The bag in which a state or a service collects subscriptions (`.AddTo(_disposablesCache)`) to end them together, in
/// the order they were added. What is left in it ends with the bag.
class DisposablesCache final {
public:
    DisposablesCache() = default;
    DisposablesCache(const DisposablesCache&) = delete;
    DisposablesCache& operator=(const DisposablesCache&) = delete;
    ~DisposablesCache() { DisposeAll(); }

    void Add(Subscription item) { _disposables.push_back(std::move(item)); }
    std::size_t Count() const { return _disposables.size(); }

    /// The cache stays usable. What is added meanwhile is kept for the next time.
    void DisposeAll();

    /// `DisposeAll`, but only the first time.
    void Dispose();

private:
    std::vector<Subscription> _disposables;
    bool _disposed = false;
};

} // namespace Brindlework

#pragma once

#include "framework/prelude.hpp"

#include <memory>
#include <span>
#include <vector>

namespace Brindlework {

/// The bag in which a state or a service collects subscriptions (`.AddTo(_disposablesCache)`) to end them together, in
/// the order they were added. What is left in it ends with the bag.
class DisposablesCache final {
public:
    /// A subscription that can be named again. Outside the cache it lasts for as long as somebody holds it.
    using Item = std::shared_ptr<Subscription>;

    DisposablesCache() = default;
    DisposablesCache(const DisposablesCache&) = delete;
    DisposablesCache& operator=(const DisposablesCache&) = delete;
    ~DisposablesCache();

    Item Add(Subscription subscription);
    void Add(Item item);

    /// Takes out the first occurrence without ending it. False when there is none.
    bool Remove(const Item& item);

    /// Ends nothing: the items become the caller's.
    [[nodiscard]] std::vector<Item> Clear();

    std::size_t Count() const { return _disposables.size(); }
    bool IsReadOnly() const { return false; }
    bool Contains(const Item& item) const;

    /// Throws, and copies nothing, when the items do not fit.
    void CopyTo(std::span<Item> array, std::size_t arrayIndex) const;

    auto begin() const { return _disposables.begin(); }
    auto end() const { return _disposables.end(); }

    /// The cache stays usable. An item that throws as it ends, or changes the cache, stops this with an error; the
    /// cache is then not emptied, and another call goes on with the rest.
    void DisposeAll();

    /// `DisposeAll`, until that has once succeeded.
    void Dispose();

private:
    std::vector<Item> _disposables;
    std::size_t _changes = 0;
    bool _disposed = false;
};

} // namespace Brindlework

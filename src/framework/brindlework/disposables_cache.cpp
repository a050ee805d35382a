/*
 * Keeps shared subscriptions in the order they were added and ends them together. Every call that
 * alters the list also raises `_changes`, by which `DisposeAll` notices interference from an item
 * that is ending.
 */
#include "framework/brindlework/disposables_cache.hpp"

#include "engine/core/unhandled.hpp"

#include <algorithm>
#include <stdexcept>

namespace Brindlework {

DisposablesCache::~DisposablesCache()
{
    // The list is emptied first, and each item is guarded separately so that one failure does not
    // stop the rest.
    for (const Item& item : Clear()) {
        Engine::Guarded([&item] { item->Dispose(); });
    }
}

DisposablesCache::Item DisposablesCache::Add(Subscription subscription)
{
    Item item = std::make_shared<Subscription>(std::move(subscription));
    Add(item);
    return item;
}

void DisposablesCache::Add(Item item)
{
    if (!item) {
        throw std::invalid_argument("There is no item to add");
    }
    ++_changes;
    _disposables.push_back(std::move(item));
}

bool DisposablesCache::Remove(const Item& item)
{
    const auto found = std::ranges::find(_disposables, item);
    if (found == _disposables.end()) {
        return false;
    }
    ++_changes;
    _disposables.erase(found);
    return true;
}

std::vector<DisposablesCache::Item> DisposablesCache::Clear()
{
    ++_changes;
    return std::exchange(_disposables, {});
}

bool DisposablesCache::Contains(const Item& item) const
{
    return std::ranges::find(_disposables, item) != _disposables.end();
}

void DisposablesCache::CopyTo(std::span<Item> array, std::size_t arrayIndex) const
{
    // Checking the index first keeps the subtraction from wrapping: 5 slots from index 3 leave
    // room for 2.
    if (arrayIndex > array.size() || array.size() - arrayIndex < Count()) {
        throw std::out_of_range("The items do not fit into the array");
    }
    std::ranges::copy(_disposables, array.subspan(arrayIndex).begin());
}

void DisposablesCache::DisposeAll()
{
    const std::size_t changesBefore = _changes;
    // The copy keeps the loop valid if an item alters the list; the counter also catches an
    // addition and removal that cancel out.
    for (const Item& item : std::vector(_disposables)) {
        item->Dispose();
        if (_changes != changesBefore) {
            throw std::logic_error("The cache was changed while its items were being disposed");
        }
    }
    _disposables.clear();
}

void DisposablesCache::Dispose()
{
    if (!_disposed) {
        DisposeAll();
        // Set only after success, so a failed call can be repeated.
        _disposed = true;
    }
}

} // namespace Brindlework

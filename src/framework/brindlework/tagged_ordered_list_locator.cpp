/*
 * Turns a set of labels into a gapless list of addresses and serves them by number.
 * `LocateAssetsAsync` must complete before the lookups: it parses a number from each address and
 * sorts by it, and `GetLocationFor` and `FetchLocationFor` then read the list it filled.
 */
#include "framework/brindlework/tagged_ordered_list_locator.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

namespace Brindlework::AddressableExtensions {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int IndexIn(const std::string& primaryKey)
{
    const auto start = std::ranges::find_if(primaryKey, IsDigit);
    if (start == primaryKey.end()) {
        throw std::runtime_error("Failed to parse index from primary key: " + primaryKey);
    }
    // Parsing stops at the first character that is not a digit, so "level_07b2" gives 7.
    const char* first = &*start;
    const char* last = primaryKey.data() + primaryKey.size();
    int index = 0;
    const auto [end, error] = std::from_chars(first, last, index);
    // The text starts with a digit, so the only failure left here is a number too large for an
    // `int`.
    if (error != std::errc()) {
        throw std::out_of_range(
            fmt::format("The index {} in primary key {} is too large", std::string_view(first, end), primaryKey));
    }
    return index;
}

} // namespace

TaggedAddressableOrderedListLocator::TaggedAddressableOrderedListLocator(bool zeroIndexed, LabelSource source)
    : _zeroIndexed(zeroIndexed), _source(std::move(source))
{}

Task<> TaggedAddressableOrderedListLocator::LocateAssetsAsync(std::vector<std::string> tags)
{
    // Cleared before the wait, so until the lookup returns no index is valid.
    _locations.clear();
    const std::vector<std::string> found = co_await _source.find(tags);
    std::map<int, std::string> numbered;
    // With nothing found this stays 0: a zero-based list then fails for index 0, while a one-based
    // list skips the loop and ends up empty.
    int largest = 0;
    for (const std::string& location : found) {
        const int index = IndexIn(location);
        numbered[index] = location;
        largest = std::max(largest, index);
    }
    for (int index = FirstIndex(); index <= largest; ++index) {
        const auto location = numbered.find(index);
        if (location == numbered.end()) {
            throw std::runtime_error(
                fmt::format("Can't find asset with index {0} for tags {1}.", index, fmt::join(tags, ", ")));
        }
        _locations.push_back(location->second);
    }
}

const std::string& TaggedAddressableOrderedListLocator::GetLocationFor(int index) const
{
    if (index < FirstIndex() || index > MaxIndex()) {
        throw std::out_of_range(
            fmt::format("There is no asset with index {} of {} to {}", index, FirstIndex(), MaxIndex()));
    }
    // A one-based index 3 is at position 2.
    return _locations.at(static_cast<std::size_t>(index - FirstIndex()));
}

Task<std::string> TaggedAddressableOrderedListLocator::FetchLocationFor(int index)
{
    // A copy, so the address outlives a new `LocateAssetsAsync` that clears the list during the
    // fetch.
    std::string location = GetLocationFor(index);
    co_await _source.fetch(location);
    co_return location;
}

} // namespace Brindlework::AddressableExtensions

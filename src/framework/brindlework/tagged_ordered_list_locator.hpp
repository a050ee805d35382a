#pragma once

#include "framework/brindlework/labelled_content.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Brindlework::AddressableExtensions {

/// Numbers the content that carries a set of labels by the first run of digits in each address: "levels/level_07" is
/// 7, whatever digits follow. Numbering reads only the catalog; nothing is downloaded until it is fetched. The numbers
/// must run without a gap from the first index, 0 or 1, to the largest; with a first index of 1 an address numbered 0
/// is left out. Of two addresses with one number the later in the catalog counts.
class TaggedAddressableOrderedListLocator final
    : public std::enable_shared_from_this<TaggedAddressableOrderedListLocator> {
public:
    explicit TaggedAddressableOrderedListLocator(bool zeroIndexed, LabelSource source = GameContentLabels());

    /// Starts from an empty list. An address without digits, or with a number beyond 32 bits, is an error; so is a
    /// gap, after which the list holds the addresses before it.
    Task<> LocateAssetsAsync(std::vector<std::string> tags);

    /// A `std::out_of_range` for an index below the first or above `MaxIndex`.
    const std::string& GetLocationFor(int index) const;
    /// The location for `index`, made ready to load: a remote file is downloaded now, if it is not in the cache.
    Task<std::string> FetchLocationFor(int index);

    int LocationsCount() const { return static_cast<int>(_locations.size()); }
    /// The largest valid index.
    int MaxIndex() const { return _zeroIndexed ? LocationsCount() - 1 : LocationsCount(); }
    bool IsZeroIndexed() const { return _zeroIndexed; }

private:
    int FirstIndex() const { return _zeroIndexed ? 0 : 1; }

    std::vector<std::string> _locations;
    bool _zeroIndexed;
    LabelSource _source;
};

} // namespace Brindlework::AddressableExtensions

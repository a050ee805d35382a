#pragma once

#include <tsl/ordered_map.h>

#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

/// Maps a sequence through a function of `(element, index)`. The source is walked once, in its order.
namespace Quorbel::Util::ArrayUtil {
namespace Detail {

template <class Source, class Mapper>
using Mapped = std::decay_t<std::invoke_result_t<Mapper&, decltype(*std::begin(std::declval<const Source&>())), int>>;

struct KeepAll {
    bool operator()(const auto&, int) const { return true; }
};

} // namespace Detail

/// The index is the element's position in the source, whatever the filter has left out before it.
template <class Source, class Mapper, class Filter = Detail::KeepAll>
auto MapToList(const Source& source, Mapper mapper, Filter filter = {})
{
    std::vector<Detail::Mapped<Source, Mapper>> mapped;
    for (int index = 0; const auto& element : source) {
        if (filter(element, index)) {
            mapped.push_back(mapper(element, index));
        }
        ++index;
    }
    return mapped;
}

template <class Source, class Mapper>
auto MapToArray(const Source& source, Mapper mapper)
{
    return MapToList(source, std::move(mapper));
}

/// Joins the lists that the mapper gives. Here the index counts only the elements kept so far.
template <class Source, class Mapper, class Filter = Detail::KeepAll>
auto FlatMap(const Source& source, Mapper mapper, Filter filter = {})
{
    std::vector<typename Detail::Mapped<Source, Mapper>::value_type> joined;
    for (int kept = 0; const auto& element : source) {
        if (filter(element, kept)) {
            auto part = mapper(element, kept++);
            joined.insert(joined.end(), std::move_iterator(part.begin()), std::move_iterator(part.end()));
        }
    }
    return joined;
}

/// The mapper gives a pair of key and value. A key that comes again keeps its place and takes the later value.
template <class Source, class Mapper>
auto ToDictionary(const Source& source, Mapper mapper)
{
    using Pair = Detail::Mapped<Source, Mapper>;
    tsl::ordered_map<std::remove_const_t<typename Pair::first_type>, typename Pair::second_type> dictionary;
    for (auto& [key, value] : MapToList(source, std::move(mapper))) {
        dictionary.insert_or_assign(std::move(key), std::move(value));
    }
    return dictionary;
}

} // namespace Quorbel::Util::ArrayUtil

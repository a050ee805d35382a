#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Brindlework {

/// Looks up items of a list written in the editor by their `Name()`; where a name comes twice the first item counts.
/// `Value` gives what an item holds. It only views the list, which must outlast it.
template <class Item, auto Value>
class NamedList final {
public:
    using Data = std::remove_cvref_t<std::invoke_result_t<decltype(Value), const Item&>>;

    explicit NamedList(std::span<const Item> items) : _items(items) {}

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        names.reserve(_items.size());
        for (const Item& item : _items) {
            names.push_back(item.Name());
        }
        return names;
    }

    const Item* Find(const std::string& name) const
    {
        const auto found = std::ranges::find(_items, name, &Item::Name);
        return found == _items.end() ? nullptr : &*found;
    }

    /// The first match's value, or Data's default value and false.
    bool TryGet(const std::string& name, Data& data) const
    {
        const Item* item = Find(name);
        data = item ? std::invoke(Value, *item) : Data{};
        return item != nullptr;
    }

    /// Without a match it fails with `missing` followed by the name.
    const Data& Get(const std::string& name, std::string_view missing) const
    {
        if (const Item* item = Find(name)) {
            return std::invoke(Value, *item);
        }
        throw std::out_of_range(std::string(missing) + name);
    }

private:
    std::span<const Item> _items;
};

} // namespace Brindlework

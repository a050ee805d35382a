#pragma once

#include "engine/serialization/node.hpp"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace Engine {

/// The types that content can name, such as components or assets. Each adds its `Entry` (which has a `name` and a
/// `type`) before `main` begins; after that the table is a constant of the program.
template <class Entry>
class TypeRegistry final {
public:
    static bool Add(Entry entry)
    {
        if (Find(entry.name)) {
            throw std::logic_error("Two types are registered as " + std::string(entry.name));
        }
        Entries().push_back(std::move(entry));
        return true;
    }

    static const Entry* Find(std::string_view name) { return FindBy(&Entry::name, name); }
    static const Entry* Find(std::type_index type) { return FindBy(&Entry::type, type); }

    /// The type that a value in a content file names.
    static const Entry& Named(const Node& name)
    {
        const Entry* entry = Find(name.Text());
        if (!entry) {
            name.Fail("unknown type '" + name.Text() + "'");
        }
        return *entry;
    }

private:
    static std::deque<Entry>& Entries()
    {
        static std::deque<Entry> entries;
        return entries;
    }

    template <class Key>
    static const Entry* FindBy(Key Entry::* member, const Key& key)
    {
        const auto found = std::ranges::find(Entries(), key, member);
        return found == Entries().end() ? nullptr : &*found;
    }
};

} // namespace Engine

/*
 * Reads the first two public fields of a record type through Boost.Describe and fills a std::map
 * with them. The two public overloads differ in the key they accept, and each hands the shared
 * Detail function a check on the key's type and the message for failing it. A record type of the
 * wrong shape still compiles and is reported by an exception when the function is called.
 */
#pragma once

#include "engine/serialization/fields.hpp"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

/// Turns a list of records into a map: each record's first field is the key, its second the value.
namespace Quorbel::Customization::DictionaryExtensionMethods {

namespace Detail {

// The order in which the record's fields are described decides their role, so a new public field
// placed before the key or the value changes what the map holds.
template <class TRecord, class TKey, class TValue, class KeyCheck>
std::map<TKey, TValue> ToDictionary(const std::vector<TRecord>& records, KeyCheck&& keyIsValid, const char* keyError)
{
    using Fields = boost::describe::describe_members<TRecord, boost::describe::mod_public>;
    // The other branch is discarded for a record with fewer than two fields; otherwise mp_at_c
    // would fail to compile there.
    if constexpr (boost::mp11::mp_size<Fields>::value < 2) {
        throw std::logic_error("The class must have at least two public fields.");
    } else {
        using KeyField = boost::mp11::mp_at_c<Fields, 0>;
        using ValueField = boost::mp11::mp_at_c<Fields, 1>;
        using KeyType = std::remove_cvref_t<decltype(std::declval<TRecord>().*KeyField::pointer)>;
        using ValueType = std::remove_cvref_t<decltype(std::declval<TRecord>().*ValueField::pointer)>;
        // Tests the type and not a value, so a wrong key type throws even for an empty list.
        if (!keyIsValid(std::type_identity<KeyType>{})) {
            throw std::logic_error(keyError);
        }
        std::map<TKey, TValue> map;
        for (const TRecord& record : records) {
            if constexpr (std::is_convertible_v<KeyType, TKey> && std::is_convertible_v<ValueType, TValue>) {
                // Duplicates are refused, not overwritten: {"hat", "a"} followed by {"hat", "b"}
                // throws at the second record.
                if (!map.emplace(record.*KeyField::pointer, record.*ValueField::pointer).second) {
                    throw std::invalid_argument("An item with the same key has already been added.");
                }
            } else {
                // Thrown inside the loop, so an empty list with unconvertible types gives an empty
                // map.
                throw std::bad_cast();
            }
        }
        return map;
    }
}

} // namespace Detail

/// Keyed by the records' first field, which must be a string.
template <class TValue, class TRecord>
std::map<std::string, TValue> ToDictionary(const std::vector<TRecord>& records)
{
    return Detail::ToDictionary<TRecord, std::string, TValue>(
        records, []<class T>(std::type_identity<T>) { return std::is_same_v<T, std::string>; },
        "The first field must be of string type.");
}

/// Keyed by the records' first field, which must be an enumeration.
template <class TKey, class TValue, class TRecord>
    requires std::is_enum_v<TKey>
std::map<TKey, TValue> ToDictionary(const std::vector<TRecord>& records)
{
    return Detail::ToDictionary<TRecord, TKey, TValue>(
        records, []<class T>(std::type_identity<T>) { return std::is_enum_v<T>; },
        "The first field must be of enum type.");
}

} // namespace Quorbel::Customization::DictionaryExtensionMethods

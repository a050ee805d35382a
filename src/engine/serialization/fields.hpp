#pragma once

#include "engine/core/function_ref.hpp"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <string_view>
#include <type_traits>

/// The field table of a class or record: one declaration that serves content, saves and the play-testing tool. It goes
/// last inside the class. The bases in brackets are those with tables of their own, whose fields come first. An
/// accessor in the table is a computed property, which saves write and never read.
///
///     ENGINE_FIELDS(MainMenuScreen, (ABaseScreen), _playButton, _settingsButton)
#define ENGINE_FIELDS(Type, Bases, ...) BOOST_DESCRIBE_CLASS(Type, Bases, (__VA_ARGS__), (), ())

/// The names of an enumeration's values. It follows the enumeration, in its namespace.
#define ENGINE_ENUM(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__)

/// The same for an enumeration declared inside a class.
#define ENGINE_NESTED_ENUM(Type, ...) BOOST_DESCRIBE_NESTED_ENUM(Type, __VA_ARGS__)

namespace Engine {

template <class T>
concept HasFields = boost::describe::has_describe_members<std::remove_const_t<T>>::value;

template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;

/// Calls `visit(name, field)` for every field in the table, in its order.
template <HasFields T, class Visitor>
void ForEachField(T& record, Visitor&& visit)
{
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<T>, mod_any_access | mod_inherited>>(
        [&](auto field) { visit(std::string_view(field.name), record.*field.pointer); });
}

/// Calls `visit(name, value)` for every computed property in the table, in its order.
template <HasFields T, class Visitor>
void ForEachProperty(const T& record, Visitor&& visit)
{
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited | mod_function>>(
        [&](auto property) { visit(std::string_view(property.name), (record.*property.pointer)()); });
}

/// Whether the table has a computed property of that name.
template <HasFields T>
bool HasProperty(std::string_view name)
{
    using namespace boost::describe;
    bool found = false;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited | mod_function>>(
        [&](auto property) { found = found || name == property.name; });
    return found;
}

template <NamedEnum T>
void ForEachEnumerator(FunctionRef<void(std::string_view name, T value)> visit)
{
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
        [&](auto enumerator) { visit(enumerator.name, enumerator.value); });
}

/// Empty for a value without a name.
template <NamedEnum T>
std::string_view EnumName(T value)
{
    std::string_view found;
    ForEachEnumerator<T>([&](std::string_view name, T candidate) { found = candidate == value ? name : found; });
    return found;
}

template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view text)
{
    std::optional<T> found;
    ForEachEnumerator<T>([&](std::string_view name, T value) { found = name == text ? value : found; });
    return found;
}

} // namespace Engine

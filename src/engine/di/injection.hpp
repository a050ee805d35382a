#pragma once

#include "engine/core/type_name.hpp"
#include "engine/di/container.hpp"
#include "engine/di/named.hpp"

#include <utility>

// A constructor or a public `Construct` method says what it needs by the types of its parameters:
//
//     Ref<T>                 the service T
//     OptionalRef<T>         the service T, if there is one
//     std::vector<Ref<T>>    every service registered as T
//     Named<"name", T>       a value that the installer gave under that name
namespace Engine {
namespace Detail {

/// Stands in for any one parameter and becomes whatever that parameter is.
struct Dependency {
    Container& container;
    const NamedArguments& arguments;

    template <class T>
    operator Ref<T>() const
    {
        return container.Resolve<T>();
    }

    template <class T>
    operator OptionalRef<T>() const
    {
        return container.TryResolve<T>();
    }

    template <class T>
    operator std::vector<Ref<T>>() const
    {
        return container.ResolveAll<T>();
    }

    template <ParameterName Name, class T>
    operator Named<Name, T>() const
    {
        const auto found = arguments.find(Name.View());
        const T* value = found == arguments.end() ? nullptr : std::any_cast<T>(&found->second);
        if (!value) {
            container.Fail("Missing parameter \"" + std::string(Name.View()) + "\" of type " + TypeName<T>());
        }
        return *value;
    }
};

template <std::size_t>
using DependencyAt = const Dependency&;

constexpr std::size_t MostDependencies = 12;

/// Uses the longest constructor whose parameters can all be injected.
template <class T, std::size_t... Index>
std::shared_ptr<T> Create(const Dependency& dependency, std::index_sequence<Index...>)
{
    if constexpr (std::is_constructible_v<T, DependencyAt<Index>...>) {
        return std::make_shared<T>(DependencyAt<Index>(dependency)...);
    } else {
        static_assert(sizeof...(Index) > 0, "The type has no constructor whose parameters can all be injected");
        return Create<T>(dependency, std::make_index_sequence<sizeof...(Index) - 1>());
    }
}

template <class T, class Owner, class... Parameters>
void Call(T& target, void (Owner::*method)(Parameters...), [[maybe_unused]] const Dependency& dependency)
{
    (target.*method)(DependencyAt<sizeof(Parameters)>(dependency)...);
}

template <class T>
void CallConstruct(T& target, const Dependency& dependency)
{
    if constexpr (requires { &T::Construct; }) {
        Call(target, &T::Construct, dependency);
    }
}

} // namespace Detail

/// Calls the object's `Construct` method, if it has one, with services from the container.
template <class T>
void Inject(Container& container, T& target)
{
    const auto link = container.OnBehalfOf(typeid(T));
    Detail::CallConstruct(target, {container, {}});
}

} // namespace Engine

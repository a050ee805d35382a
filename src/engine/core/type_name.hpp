#pragma once

#include <string>
#include <typeindex>

namespace Engine {

/// A type's name for messages, with its namespaces joined by points: "Quorbel.Rerudar.App.AppStateBoot".
std::string TypeName(std::type_index type);

template <class T>
std::string TypeName()
{
    return TypeName(typeid(T));
}

} // namespace Engine

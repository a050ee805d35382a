#include "engine/core/ref.hpp"

#include "engine/core/type_name.hpp"

namespace Engine {
namespace {

// A reference knows only the type of its pointer, because its target's type may be incomplete.
std::string PointeeName(std::type_index pointerType)
{
    std::string name = TypeName(pointerType);
    name.pop_back();
    return name;
}

} // namespace

DeadReference::DeadReference(std::type_index pointerType)
    : std::logic_error("The " + PointeeName(pointerType) + " referred to is unset or has been destroyed")
{}

} // namespace Engine

/*
 * Builds readable type names by demangling the compiler's name and rewriting its separators.
 */
#include "engine/core/type_name.hpp"

#include <boost/core/demangle.hpp>

#include <string_view>

namespace Engine {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    // Searching on from behind the inserted text keeps a replacement from being matched again.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

} // namespace

std::string TypeName(std::type_index type)
{
    std::string name = boost::core::demangle(type.name());
    // Must come before the next call, which would change the colons that this pattern ends with.
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

} // namespace Engine

#include "engine/assets/content_reference.hpp"

#include "engine/assets/content_reader.hpp"

namespace Engine {

void ContentReference::ReadFrom(const Node& node, const ContentContext& context)
{
    context.content.RequireAddress(node);
    _address = node.Text();
}

} // namespace Engine

/*
 * Reads references to files by address without loading them, and leaves the test of the file's
 * kind to a function that `ReferenceLog`, if installed, keeps for later.
 */
#include "engine/assets/content_reference.hpp"

#include "engine/assets/content_reader.hpp"
#include "engine/core/runtime.hpp"

namespace Engine {

void ContentReference::Read(const Node& node, const ContentContext& context, KindCheck check)
{
    context.content.RequireAddress(node);
    // Set after the check, so an address that is refused does not replace the old one.
    _address = node.Text();
    if (auto* log = Runtime::Find<ReferenceLog>()) {
        // The node goes along so that a later failure can be reported at the place that names the
        // address.
        log->entries.emplace_back(node, check);
    }
}

bool SceneReference::Describes(const Node& document)
{
    return document.Find("objects") != nullptr;
}

void SceneReference::ReadFrom(const Node& node, const ContentContext& context)
{
    Read(node, context, [](Content& content, const Node& address) {
        if (!Describes(content.Document(address))) {
            address.Fail("'" + address.Text() + "' is not a scene");
        }
    });
}

bool Prefab::Describes(const Node& document)
{
    // A map with `type` is not a prefab, whatever else it holds.
    return !document.Find("type") && (document.Find("name") || document.Find("prefab"));
}

void Prefab::Prepare() const
{
    Runtime::Get<Content>().Document(Address());
}

void Prefab::ReadFrom(const Node& node, const ContentContext& context)
{
    Read(node, context, [](Content& content, const Node& address) {
        if (!Describes(content.Document(address))) {
            address.Fail("'" + address.Text() + "' is not a prefab");
        }
    });
}

} // namespace Engine

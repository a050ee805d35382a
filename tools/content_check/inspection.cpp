/*
 * Loads every content document, sorts it by kind into scenes, prefabs and assets, and collects
 * what goes wrong as text. The constructor loads through Try, the same gate that the rules use
 * later, so a broken file adds a fault and the others still load.
 */
#include "content_check/inspection.hpp"

#include "engine/scene/scene_builder.hpp"

namespace ContentCheck {

using namespace Engine;

Inspection::Inspection() : _content(Runtime::Get<Engine::Content>())
{
    auto& references = Runtime::Get<ReferenceLog>();
    for (const std::string& address : _content.Addresses("")) {
        Try(Node(), [&] {
            const Node& document = _content.Document(address);
            // Listed before Load, so a file that parses but does not load still has its raw values
            // checked.
            _addresses.push_back(address);
            document.Blame([&] { Load(address, document); });
        });
    }
    // The log is emptied before its entries run, so a check that adds to it cannot disturb the
    // list being walked.
    for (const auto& [address, requireKind] : std::exchange(references.entries, {})) {
        Try(address, [&] { requireKind(_content, address); });
    }
}

void Inspection::Try(const Node& where, FunctionRef<void()> check)
{
    try {
        where.Blame(check);
    } catch (const ContentError& error) {
        _faults.insert(error.what());
    }
}

void Inspection::Load(const std::string& address, const Node& document)
{
    // These hold plain tables, which have rules of their own.
    if (address == "theme" || address == "catalog" || address.starts_with("locale/")) {
        return;
    }
    if (SceneReference::Describes(document)) {
        for (auto& root : SceneBuilder::BuildScene(SceneReference(address))) {
            _sceneRoots.emplace_back(address, std::move(root));
        }
    } else if (Prefab::Describes(document)) {
        // A prefab is checked and not kept, so ForEachComponent sees only scenes.
        SceneBuilder::CheckPrefab(Prefab(address));
    } else {
        _assets.push_back(_content.Load<AAsset>(address));
    }
}

} // namespace ContentCheck

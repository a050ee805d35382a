#pragma once

#include "engine/assets/content_reference.hpp"
#include "engine/scene/scene_object.hpp"

#include <deque>
#include <map>
#include <vector>

namespace Engine {

struct ComponentType;

/// Turns scene and prefab files into trees of objects that have not woken. It makes all objects and components first
/// and reads their fields afterwards, so a field may name any object of its file. docs/content.md describes the format.
class SceneBuilder final {
public:
    static std::vector<std::shared_ptr<SceneObject>> BuildScene(const SceneReference& scene);
    static std::shared_ptr<SceneObject> BuildPrefab(const Prefab& prefab);

    /// Builds a prefab only to find its faults. It may leave references unset for the files that use it to fill.
    static void CheckPrefab(const Prefab& prefab);

private:
    /// The objects that one use of one file has named.
    using Names = std::multimap<std::string, Ref<SceneObject>, std::less<>>;

    /// What one file says about one component. A prefab speaks first, then whoever overrides it.
    struct Setting {
        const ComponentType& type;
        Ref<Component> component;
        const Node::Entry& description;
        const Names& names;
    };

    /// An object that a file reaches into a prefab for.
    static Ref<SceneObject> Descend(Ref<SceneObject> from, std::string_view path, const Node& blame);
    static Ref<SceneObject> Resolve(const Node& reference, SceneObject& from, const Names& names);

    std::shared_ptr<SceneObject> Create(const Node& description, Names& names);
    std::shared_ptr<SceneObject> Expand(const Node& address, std::string name);
    std::shared_ptr<SceneObject> CreateAs(std::string name, const Node& description, Names& names);
    void Apply(const Node& description, SceneObject& object, Names& names);
    void AddSetting(const Node::Entry& description, SceneObject& object, const Names& names);
    void ReadFields();
    void Validate(bool mayBeIncomplete);

    Content& _content = Runtime::Get<Content>();
    std::deque<Names> _names;
    std::vector<Setting> _settings;
    std::vector<const Node*> _expanding;
};

} // namespace Engine

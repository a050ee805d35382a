/*
 * Builds object trees from content documents in three passes. The first walks the descriptions
 * recursively through CreateAs and Apply, steps into prefabs by way of Expand, and only queues in
 * `_settings` what is said about components. ReadFields then works through that queue and Validate
 * judges the outcome, so the passes must run in this order on one builder. The queued entries
 * refer to nodes of the content and to the maps in `_names`, one for each use of a file.
 */
#include "engine/scene/scene_builder.hpp"

#include "engine/scene/component_type.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

bool IsComponentName(const std::string& key)
{
    // The cast matters: std::isupper is undefined for a negative char, which a byte of non-ASCII
    // text can be.
    return !key.empty() && std::isupper(static_cast<unsigned char>(key.front())) != 0;
}

/// Takes the first name off a path like "Play/Label".
std::string_view PopName(std::string_view& path)
{
    const std::string_view name = path.substr(0, path.find('/'));
    // "Play/Label" leaves "Label". For "Label" alone, 5 + 1 would overrun the 5 characters, so the
    // minimum just empties the path.
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    return name;
}

Node AddressOf(const ContentReference& reference)
{
    return {{}, reference.Address()};
}

} // namespace

std::vector<std::shared_ptr<SceneObject>> SceneBuilder::BuildScene(const SceneReference& scene)
{
    SceneBuilder builder;
    const Node& document = builder._content.Document(scene.Address());
    for (const auto& [key, value] : document.Entries()) {
        if (key.Text() != "objects") {
            Detail::FailUnknown(key, "field", " objects");
        }
    }
    // A deque keeps its elements in place when it grows at the end, so this reference survives the
    // maps that nested prefabs add.
    Names& names = builder._names.emplace_back();
    std::vector<std::shared_ptr<SceneObject>> roots;
    for (const Node& description : document.At("objects").Items()) {
        roots.push_back(builder.Create(description, names));
    }
    builder.ReadFields();
    builder.Validate(false);
    return roots;
}

std::shared_ptr<SceneObject> SceneBuilder::BuildPrefab(const Prefab& prefab)
{
    SceneBuilder builder;
    auto root = builder.Expand(AddressOf(prefab), {});
    builder.ReadFields();
    builder.Validate(false);
    return root;
}

void SceneBuilder::CheckPrefab(const Prefab& prefab)
{
    SceneBuilder builder;
    // The root must be held until Validate is done: the settings have mere Refs to components that
    // the tree owns.
    const auto root = builder.Expand(AddressOf(prefab), {});
    builder.ReadFields();
    builder.Validate(true);
}

std::shared_ptr<SceneObject> SceneBuilder::Create(const Node& description, Names& names)
{
    return CreateAs({}, description, names);
}

std::shared_ptr<SceneObject> SceneBuilder::Expand(const Node& address, std::string name)
{
    const Node& description = _content.Document(address);
    // `_expanding` is the chain of documents under construction. A prefab used twice side by side
    // passes, since its first use has been popped; A inside B inside A is caught at the second A.
    if (std::ranges::find(_expanding, &description) != _expanding.end()) {
        address.Fail(fmt::format("the prefab '{}' contains itself", address.Text()));
    }
    _expanding.push_back(&description);
    auto root = CreateAs(std::move(name), description, _names.emplace_back());
    _expanding.pop_back();
    return root;
}

// A prefab's root takes the name that its user gives it, while the prefab's own fields know it by the name there.
std::shared_ptr<SceneObject> SceneBuilder::CreateAs(std::string name, const Node& description, Names& names)
{
    const Node* prefab = description.Find("prefab");
    // Only a description with a prefab may omit its name. If a scene uses the prefab "Button" as
    // "Left", the object is called "Left"; the prefab's map lists it as "Button" and the scene's
    // as "Left".
    const Node* ownName = prefab ? description.Find("name") : &description.At("name");
    if (name.empty() && ownName) {
        name = ownName->Text();
    }
    auto object = prefab ? Expand(*prefab, std::move(name)) : std::make_shared<SceneObject>(std::move(name));
    names.emplace(ownName ? ownName->Text() : object->Name(), *object);
    // Expand has already queued the prefab's own settings, so these land behind them and are read
    // later.
    Apply(description, *object, names);
    return object;
}

void SceneBuilder::Apply(const Node& description, SceneObject& object, Names& names)
{
    const ContentContext context{_content};
    for (const Node::Entry& entry : description.Entries()) {
        const std::string& key = entry.key.Text();
        if (IsComponentName(key)) {
            AddSetting(entry, object, names);
        } else if (key == "active") {
            object.SetActive(ReadContent<bool>(entry.value, context));
        } else if (key == "rect") {
            ReadContent(entry.value, object.Transform(), context);
        } else if (key == "children") {
            for (const Node& child : entry.value.Items()) {
                object.Adopt(Create(child, names));
            }
        } else if (key == "overrides") {
            for (const auto& [path, changes] : entry.value.Entries()) {
                // Apply passes over both keys in silence, so an override that holds one has to be
                // refused here.
                if (changes.Find("name") || changes.Find("prefab")) {
                    changes.Fail("an override cannot change an object's name or prefab");
                }
                // The changes are applied with the overriding file's names, so references in them
                // are looked up there and not in the prefab's map.
                Apply(changes, *Descend(object, path.Text(), path), names);
            }
        } else if (key != "name" && key != "prefab") {
            Detail::FailUnknown(entry.key, "key", " name prefab active rect children overrides, or a component's type");
        }
    }
}

void SceneBuilder::AddSetting(const Node::Entry& description, SceneObject& object, const Names& names)
{
    const ComponentType& type = TypeRegistry<ComponentType>::Named(description.key);
    const auto& components = object.Components();
    auto component =
        std::ranges::find_if(components, [&](const auto& own) { return ComponentType::Of(*own) == &type; });
    if (component == components.end()) {
        object.Attach(type.create());
        // Attach appends to the vector behind `components` and may reallocate it, so the iterator
        // is taken anew.
        component = components.end() - 1;
    }
    _settings.push_back({type, **component, description, names});
}

void SceneBuilder::ReadFields()
{
    for (const Setting& setting : _settings) {
        const auto findObject = [&setting](const Node& reference) {
            return Resolve(reference, setting.component->Object(), setting.names);
        };
        setting.type.read(setting.description.value, *setting.component, {_content, findObject});
    }
}

void SceneBuilder::Validate(bool mayBeIncomplete)
{
    // A component is judged once, at the last word said about it.
    std::map<const Component*, const Setting*> lastSettings;
    for (const Setting& setting : _settings) {
        // Later entries replace earlier ones. If a prefab's setting is entry 0 and a scene's
        // override is entry 4, the component is judged at entry 4 and a failure points at the
        // scene's key.
        lastSettings[setting.component.Get()] = &setting;
    }
    for (const Setting& setting : _settings) {
        if (lastSettings[setting.component.Get()] != &setting) {
            continue;
        }
        const auto references = setting.type.references(*setting.component);
        const auto unset =
            std::ranges::find_if(references, [](const auto& field) { return field.isRequired && !field.target; });
        // The component's own check runs only once its required references are set. An incomplete
        // prefab that may be incomplete skips it.
        if (unset == references.end()) {
            setting.description.key.Blame([&] { setting.component->Validate(); });
        } else if (!mayBeIncomplete) {
            setting.description.key.Fail(fmt::format("{}.{} is not set", setting.type.name, unset->path));
        }
    }
}

Ref<SceneObject> SceneBuilder::Descend(Ref<SceneObject> from, std::string_view path, const Node& blame)
{
    // Each name may lie at any depth below the one before, and an empty path gives back `from`
    // itself.
    while (!path.empty()) {
        const std::string_view name = PopName(path);
        const Ref<SceneObject> below = from->FindDescendant(name);
        if (!below) {
            blame.Fail(fmt::format("there is no object '{}' below '{}'", name, from->Name()));
        }
        from = below;
    }
    return from;
}

// Of several objects with one name the nearest is meant: the search widens from the referring object to its ancestors.
Ref<SceneObject> SceneBuilder::Resolve(const Node& reference, SceneObject& from, const Names& names)
{
    std::string_view path = reference.Text();
    const std::string_view name = PopName(path);
    // "./Label" starts at the referring object and does not consult the names of the file.
    if (name == ".") {
        return Descend(from, path, reference);
    }
    const auto [first, last] = names.equal_range(name);
    // With one "Label" under Play and another under Quit, a component on Play finds its own in the
    // first round, while one on their common parent counts two and fails. The last round, with
    // `within` empty, counts the whole map.
    for (Ref<SceneObject> within = from;; within = within->Parent()) {
        const auto isNear = [&](const auto& named) { return !within || named.second->IsWithin(*within); };
        const auto count = std::count_if(first, last, isNear);
        if (count == 1) {
            return Descend(std::find_if(first, last, isNear)->second, path, reference);
        }
        // A wider search can only add matches, so more than one is final at once, whereas none is
        // final only after the last round.
        if (count > 1 || !within) {
            reference.Fail(fmt::format("there is {} object '{}'", count > 1 ? "more than one" : "no", name));
        }
    }
}

} // namespace Engine

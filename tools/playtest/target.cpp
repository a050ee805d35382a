/*
 * Finds what a script names among the active objects of the loaded scenes. The constructor splits
 * the text into type, index, field path and object names, and rejects an unknown type straight
 * away. Find searches the scenes afresh on each call: it picks a component by type, follows its
 * fields, then descends by object names, each step starting from the previous result. Null means
 * hidden or absent for now, while a name that cannot be right throws.
 */
#include "playtest/target.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "playtest/script/arguments.hpp"

#include <fmt/core.h>

namespace Playtest {

using namespace Engine;

namespace {

/// Takes what stands before the first of these marks.
std::string TakeUntil(std::string_view& text, std::string_view marks)
{
    // The mark itself stays in the text. Without one, everything is taken.
    std::string taken(text.substr(0, text.find_first_of(marks)));
    text.remove_prefix(taken.size());
    return taken;
}

bool Take(std::string_view& text, char mark)
{
    const bool isNext = text.starts_with(mark);
    text.remove_prefix(isNext ? 1 : 0);
    return isNext;
}

/// "Grades[2].Obj" becomes "Grades.Obj".
std::string WithoutIndices(std::string_view path)
{
    std::string names = TakeUntil(path, "[");
    while (Take(path, '[')) {
        TakeUntil(path, "]");
        Take(path, ']');
        names += TakeUntil(path, "[");
    }
    return names;
}

// Null means that the field is known but leads to nothing at present. Each call handles one
// component: for `_shop._close` it finds `_shop`, then looks for `_close` in the component that it
// refers to.
Ref<SceneEntity> FollowField(const Component& component, const std::string& path)
{
    const ComponentType* type = ComponentType::Of(component);
    bool isKnown = false;
    for (const FieldReference& field : type ? type->references(component) : std::vector<FieldReference>()) {
        if (path == field.path || path + "[0]" == field.path) {
            return field.target;
        }
        // The dot keeps `_shop` from matching `_shopList.x`.
        if (path.starts_with(field.path + '.')) {
            const auto next = field.target.As<Component>();
            return next ? FollowField(*next, path.substr(field.path.size() + 1)) : nullptr;
        }
        // A list may simply be shorter than that.
        isKnown |= field.path.find('[') != std::string::npos &&
                   (WithoutIndices(path) + '.').starts_with(WithoutIndices(field.path) + '.');
    }
    // If the list holds only `Grades[0].Obj`, then `Grades[5].Obj` gives null, but `Grade.Obj`
    // throws.
    if (!isKnown) {
        throw std::runtime_error(fmt::format("{} has no reference field '{}'", TypeName(typeid(component)), path));
    }
    return nullptr;
}

/// The first active object of that name below the ancestor, or anywhere when there is none.
Ref<SceneObject> FindNamed(std::string_view name, const Ref<SceneObject>& ancestor)
{
    Ref<SceneObject> found;
    // The visit cannot be stopped early, so `!found` keeps the first match.
    VisitActiveObjects([&](SceneObject& object, int) {
        if (!found && object.Name() == name && (!ancestor || object.IsWithin(*ancestor))) {
            found = object;
        }
    });
    return found;
}

void VisitActive(SceneObject& object, int depth, FunctionRef<void(SceneObject&, int)> visit)
{
    // An inactive object hides its whole subtree, so the descent ends here.
    if (object.IsActiveInHierarchy()) {
        visit(object, depth);
        for (const auto& child : object.Children()) {
            VisitActive(*child, depth + 1, visit);
        }
    }
}

} // namespace

Target::Target(std::string text) : _text(std::move(text))
{
    // Views the member, because `text` has been moved from. Each step below cuts its part off the
    // front: `RoomShopBtn[2]._upgrade/Title` gives the type, index 2, field `_upgrade` and name
    // `Title`.
    std::string_view rest = _text;
    if (!rest.starts_with('/')) {
        const std::string typeName = TakeUntil(rest, "[./");
        _type = TypeRegistry<ComponentType>::Find(typeName);
        if (!_type) {
            throw std::runtime_error(fmt::format("there is no component type '{}'", typeName));
        }
        if (Take(rest, '[')) {
            _index = Arguments(TakeUntil(rest, "]")).Count();
            Take(rest, ']');
        }
        if (Take(rest, '.')) {
            _fieldPath = TakeUntil(rest, "/");
            FollowField(*_type->create(), _fieldPath); // A blank one shows whether there is such a field.
        }
    }
    while (Take(rest, '/')) {
        _objectNames.push_back(TakeUntil(rest, "/"));
    }
    // In `RoomScreen[1]x` the `x` fits none of the steps and is left over here.
    Arguments(rest).RequireEnd();
}

Ref<SceneEntity> Target::Find() const
{
    Ref<SceneEntity> found;
    if (_type && !(found = FindByType())) {
        return nullptr;
    }
    for (const std::string& name : _objectNames) {
        // After a leading slash the first round has no ancestor and searches every scene. Each
        // match is final: for `/A/B`, a B below a second A is not found.
        if (!(found = FindNamed(name, ObjectOf(found)))) {
            return nullptr;
        }
    }
    // Not null here, as the text held a type or at least one name. A field can refer to an
    // inactive object, hence the check.
    return ObjectOf(found)->IsActiveInHierarchy() ? found : nullptr;
}

Ref<SceneObject> Target::Object() const
{
    if (const auto found = Find()) {
        return ObjectOf(found);
    }
    throw std::runtime_error(_text + " is hidden");
}

Ref<SceneEntity> Target::FindByType() const
{
    std::vector<Ref<Component>> active;
    VisitActiveObjects([&](SceneObject& object, int) {
        for (const auto& owned : object.Components()) {
            // Compares the exact type, so components of derived types do not count towards the
            // index.
            if (Component& component = *owned; _type->type == typeid(component)) {
                active.emplace_back(component);
            }
        }
    });
    if (_index >= active.size()) {
        return nullptr;
    }
    // Without a field the result is the object, not the component.
    return _fieldPath.empty() ? Ref<SceneEntity>(active[_index]->Object()) : FollowField(*active[_index], _fieldPath);
}

Ref<SceneObject> ObjectOf(const Ref<SceneEntity>& entity)
{
    const auto component = entity.As<Component>();
    return component ? Ref<SceneObject>(component->Object()) : entity.As<SceneObject>();
}

void VisitActiveObjects(FunctionRef<void(SceneObject&, int)> visit)
{
    for (const auto& scene : Runtime::Get<SceneManager>().Scenes()) {
        // Depth restarts at 0 for each root.
        for (const auto& root : scene->roots) {
            VisitActive(*root, 0, visit);
        }
    }
}

std::string PathOf(const SceneObject& object)
{
    // Parents come first, so B below the root A gives `/A/B`.
    return (object.Parent() ? PathOf(*object.Parent()) : "") + '/' + object.Name();
}

} // namespace Playtest

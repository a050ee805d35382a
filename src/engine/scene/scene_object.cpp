/*
 * Keeps the links of the object tree and the activity that follows from them. Adopt and Detach are
 * the halves of a move: Detach only unlinks, and Adopt links and then refreshes activity.
 * `_activeSelf` is an object's own switch, while `_activeInHierarchy` is a cached result that
 * SpreadActivity updates from the top down. Components hear of a change only after the flags of
 * the whole subtree are settled.
 */
#include "engine/scene/scene_object.hpp"

#include "engine/scene/scene_manager.hpp"

#include <algorithm>
#include <deque>

namespace Engine {

// Below an inactive ancestor this changes just the object's own switch; SpreadActivity then finds
// the same result as before and no component is called.
void SceneObject::SetActive(bool active)
{
    if (std::exchange(_activeSelf, active) != active) {
        RefreshActivity();
    }
}

void SceneObject::Destroy()
{
    Runtime::Get<SceneManager>().QueueDestruction(*this);
}

Ref<SceneObject> SceneObject::AddChild(std::string name)
{
    const auto child = std::make_shared<SceneObject>(std::move(name));
    Adopt(child);
    return *child;
}

// The child must have left its former parent, as nothing here unlinks it.
void SceneObject::Adopt(std::shared_ptr<SceneObject> child)
{
    SceneObject& adopted = *_children.emplace_back(std::move(child));
    // The parent has to be set before RefreshActivity, which derives the child's activity from it.
    adopted._parent = *this;
    adopted._transform.Invalidate();
    adopted.NoteTreeChange();
    adopted.RefreshActivity();
}

// A root leaves its scene's list of roots; one that no scene holds any more is on its way out.
void SceneObject::SetParent(SceneObject& parent)
{
    // IsWithin counts the object itself, so this refuses a move under itself as well as under a
    // descendant.
    if (parent.IsWithin(*this)) {
        throw std::logic_error("'" + _name + "' cannot move under '" + parent._name + "'");
    }
    if (_parent) {
        // Detach leaves the activity flags alone, so a move between two active parents changes
        // none and calls no component.
        parent.Adopt(Detach());
        return;
    }
    for (const auto& scene : Runtime::Get<SceneManager>()._scenes) {
        auto& roots = scene->roots;
        if (const auto root = std::ranges::find(roots, this, &std::shared_ptr<SceneObject>::get); root != roots.end()) {
            // The pointer is moved out first, since erasing the entry could otherwise free the
            // object.
            auto self = std::move(*root);
            roots.erase(root);
            parent.Adopt(std::move(self));
            return;
        }
    }
    throw std::logic_error("'" + _name + "' is in no scene, and cannot move under '" + parent._name + "'");
}

// Needs a parent. The index counts without the object itself: in A, B, C, moving A to 1 leaves B,
// C and gives B, A, C. An index of 9 is cut to 2, the end.
void SceneObject::SetSiblingIndex(std::size_t index)
{
    SceneObject& parent = *_parent;
    auto self = Detach();
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, parent._children.size()));
    parent._children.insert(parent._children.begin() + place, std::move(self));
    _parent = parent;
}

void SceneObject::NoteTreeChange()
{
    _transform.MarkLayoutStale();
    ++Runtime::Get<SceneManager>()._treeRevision;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// Searches level by level, so a direct child wins over a deeper namesake, and within a level the
// first in tree order wins. The object itself is not considered.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const
{
    for (std::deque<const SceneObject*> pending{this}; !pending.empty(); pending.pop_front()) {
        for (const auto& child : pending.front()->_children) {
            if (child->_name == name) {
                return *child;
            }
            pending.push_back(child.get());
        }
    }
    return {};
}

void SceneObject::Attach(const std::shared_ptr<Component>& component)
{
    _components.push_back(component);
    // The component must know its object before it may wake.
    component->_object = *this;
    NoteTreeChange();
    component->WakeIfActive();
    component->FollowActivity();
}

// Loops over the live vectors, so the visitor must not add components or children.
void SceneObject::VisitComponents(FunctionRef<void(Component&)> visit) const
{
    for (const auto& component : _components) {
        visit(*component);
    }
    for (const auto& child : _children) {
        child->VisitComponents(visit);
    }
}

std::shared_ptr<SceneObject> SceneObject::Detach()
{
    // Ownership is taken before the parent lets go, which might free the object. A root just
    // returns itself and stays in its scene's list.
    auto self = std::static_pointer_cast<SceneObject>(shared_from_this());
    if (const Ref<SceneObject> parent = std::exchange(_parent, nullptr)) {
        std::erase(parent->_children, self);
        parent->NoteTreeChange();
    }
    return self;
}

// The flags of the whole subtree change first and the callbacks follow, so a callback sees a consistent tree and may
// change it again.
void SceneObject::RefreshActivity()
{
    _transform.MarkLayoutStale();
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    for (const auto& component : affected) {
        component->WakeIfActive();
    }
    for (const auto& component : affected) {
        component->FollowActivity();
    }
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected)
{
    const bool active = _activeSelf && (_parent ? _parent->_activeInHierarchy : _isLiveRoot);
    // An unchanged result means that nothing below changes either. If a parent goes off above a
    // child that was already off, the child's subtree is left out.
    if (std::exchange(_activeInHierarchy, active) == active) {
        return;
    }
    for (const auto& component : _components) {
        affected.emplace_back(*component);
    }
    for (const auto& child : _children) {
        child->SpreadActivity(affected);
    }
}

} // namespace Engine

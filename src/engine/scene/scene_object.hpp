#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/rect_transform.hpp"

#include <string>
#include <vector>

namespace Engine {

/// A named rectangle in a scene's tree, which owns its components and its children. Everyone else holds a `Ref`.
/// Objects and components may be added at any time, but leave only in the destruction phase of a frame.
class SceneObject final : public SceneEntity {
public:
    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    RectTransform& Transform() { return _transform; }
    const RectTransform& Transform() const { return _transform; }

    bool IsActiveSelf() const { return _activeSelf; }

    /// It is in a loaded scene, and it and all its ancestors are active.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }

    /// The callbacks of the components concerned run inside this call.
    void SetActive(bool active);

    /// Destroys the object and all below it at the end of this frame.
    void Destroy();

    /// Empty for a scene's root.
    const Ref<SceneObject>& Parent() const { return _parent; }

    /// In drawing order, back to front. A loop that may add or move children goes over a copy.
    const std::vector<std::shared_ptr<SceneObject>>& Children() const { return _children; }

    Ref<SceneObject> AddChild(std::string name);
    void Adopt(std::shared_ptr<SceneObject> child);

    /// Moves the object to the end of another's children, keeping its local placement. A root cannot move.
    void SetParent(SceneObject& parent);
    void SetSiblingIndex(std::size_t index);

    /// Has layout and the order of drawing worked out again. Objects and components that come, go or move do this by
    /// themselves; what is switched on or off only asks for layout.
    void NoteTreeChange();

    bool IsWithin(const SceneObject& ancestor) const;

    /// The nearest object of that name below this one.
    Ref<SceneObject> FindDescendant(std::string_view name) const;

    const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }
    void Attach(const std::shared_ptr<Component>& component);

    /// On an active object the component wakes inside this call.
    template <std::derived_from<Component> T, class... Args>
    Ref<T> AddComponent(Args&&... args)
    {
        const auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return *component;
    }

    /// The first component of this object that is a `T`, which may be an interface.
    template <class T>
    Ref<T> GetComponent() const
    {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return {match, component->Life()};
            }
        }
        return {};
    }

    /// Visits a `Ref` to each enabled `T` of this object. The visitor must not add components.
    template <class T>
    void ForEachEnabled(const auto& visit) const
    {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get()); match && component->IsEnabled()) {
                visit(Ref<T>(match, component->Life()));
            }
        }
    }

    template <std::derived_from<Component> T>
    Ref<T> GetOrAddComponent()
    {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    /// Looks at this object first, then up the tree.
    template <class T>
    Ref<T> GetComponentInParents() const
    {
        const Ref<T> own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParents<T>();
    }

    /// Every `T` on this object and below it, active or not, in tree order.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren() const
    {
        std::vector<Ref<T>> matches;
        VisitComponents([&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) {
                matches.emplace_back(match, component.Life());
            }
        });
        return matches;
    }

private:
    friend class SceneManager;

    void VisitComponents(FunctionRef<void(Component&)> visit) const;
    std::shared_ptr<SceneObject> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);

    std::string _name;
    Ref<SceneObject> _parent;
    std::vector<std::shared_ptr<SceneObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
    RectTransform _transform{*this};
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isLiveRoot = false;
};

} // namespace Engine

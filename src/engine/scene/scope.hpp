#pragma once

#include "engine/di/container_builder.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <vector>

namespace Engine {

/// A component that owns a container for as long as its scene lives. The container is built before anything in the
/// scene wakes and ends after everything in it was told of its destruction. It sees the services of its parent: the
/// scope set in `_parent`, else the default parent pushed last, else none. The ports are visible in any case.
class Scope : public Component {
public:
    /// Throws before the scope is built and after it has ended.
    Container& GetContainer() const;

    bool HasParent() const { return _hasParent; }

    /// Makes a container the parent of the scopes built while the result is held.
    static Subscription PushDefaultParent(Ref<Container> parent);

protected:
    virtual void Configure(ContainerBuilder& builder) = 0;

    void OnAssembled() override;
    void OnDisassembled() override;

private:
    OptionalRef<Scope> _parent;
    std::unique_ptr<Container> _container;
    bool _hasParent = false;

    ENGINE_FIELDS(Scope, (), _parent)
};

/// The container above all scopes, which holds the ports.
struct RootContainer {
    explicit RootContainer(ContainerBuilder builder) : container(std::move(builder).Build()) {}
    std::unique_ptr<Container> container;
};

/// Calls `Construct` on every component of the object and of all objects below it, active or not.
void InjectTree(Container& container, SceneObject& root);

} // namespace Engine

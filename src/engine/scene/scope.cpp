/*
 * Builds a scope's container when the scope is assembled, drops it on disassembly, and injects
 * whole object trees from a container. The parent is looked up once, in OnAssembled, so a default
 * parent pushed later does not affect a scope that is already built.
 */
#include "engine/scene/scope.hpp"

#include "engine/core/listener_list.hpp"
#include "engine/scene/component_type.hpp"

namespace Engine {
namespace {

struct DefaultParents {
    ListenerList<Ref<Container>> pushed;

    Ref<Container> Last() const
    {
        Ref<Container> last;
        pushed.ForEach([&last](const Ref<Container>& parent) { last = parent; });
        return last;
    }
};

} // namespace

Container& Scope::GetContainer() const
{
    if (!_container) {
        throw std::logic_error("The scope has no container: it is not built yet, or has ended");
    }
    return *_container;
}

Subscription Scope::PushDefaultParent(Ref<Container> parent)
{
    return Runtime::Get<DefaultParents>().pushed.Add(std::move(parent));
}

void Scope::OnAssembled()
{
    // A parent scope that is set must be built before this one, or its GetContainer throws here.
    const Ref<Container> parent = _parent ? _parent->GetContainer() : Runtime::Get<DefaultParents>().Last();
    _hasParent = static_cast<bool>(parent);

    ContainerBuilder builder;
    Configure(builder);
    // The root stands in only after _hasParent is settled, so a scope directly under the root
    // reports no parent.
    _container = std::move(builder).Build(parent ? parent : *Runtime::Get<RootContainer>().container);
}

void Scope::OnDisassembled()
{
    _container.reset();
}

void InjectTree(Container& container, SceneObject& root)
{
    for (const auto& component : root.GetComponentsInChildren<Component>()) {
        if (const ComponentType* type = ComponentType::Of(*component)) {
            type->inject(container, *component);
        }
    }
}

} // namespace Engine

#pragma once

#include "engine/assets/content_reader.hpp"
#include "engine/di/injection.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/serialization/type_registry.hpp"

/// Lets content name a component class and scopes inject it. It goes in the class's source file, inside its namespace.
#define ENGINE_REGISTER_COMPONENT(Type)                                                                                \
    [[maybe_unused]] static const bool registered##Type =                                                              \
        ::Engine::TypeRegistry<::Engine::ComponentType>::Add(::Engine::ComponentType::Of<Type>(#Type))

/// The same under a name of the caller's choosing, for a class whose own name content already gives to another.
#define ENGINE_REGISTER_COMPONENT_AS(Type, Name)                                                                       \
    [[maybe_unused]] static const bool registered##Type =                                                              \
        ::Engine::TypeRegistry<::Engine::ComponentType>::Add(::Engine::ComponentType::Of<Type>(Name))

namespace Engine {

class Prefab;

/// A reference to a scene object is written as its name; one to a component as the name of the object that carries it.
template <class T>
struct ContentFormat<Ref<T>> {
    static void Read(const Node& node, Ref<T>& reference, const ContentContext& context)
    {
        if (!context.findObject) {
            node.Fail("an asset cannot refer to a scene object");
        }
        const Ref<SceneObject> object = context.findObject(node);
        if constexpr (std::same_as<T, SceneObject>) {
            reference = object;
        } else if (reference = object->template GetComponent<T>(); !reference) {
            node.Fail("'" + object->Name() + "' has no " + TypeName<T>());
        }
    }
};

template <class T>
struct ContentFormat<OptionalRef<T>> {
    static void Read(const Node& node, OptionalRef<T>& reference, const ContentContext& context)
    {
        reference = node.IsNull() ? Ref<T>() : ReadContent<Ref<T>>(node, context);
    }
};

/// A reference among a component's editor fields, named by its path: "_playButton", "_buttons[1]", "Grades[0].Obj".
/// A prefab, and the first element of an empty list, are given with no target, so that their names are known.
struct FieldReference {
    std::string path;
    Ref<SceneEntity> target;
    bool isRequired = false;
};

namespace Detail {

template <class T>
void CollectReferences(const T& value, const std::string& path, std::vector<FieldReference>& found)
{
    if constexpr (requires { value.template As<SceneEntity>(); }) {
        const bool isOptional = std::same_as<T, OptionalRef<std::remove_reference_t<decltype(*value)>>>;
        found.push_back({path, value.template As<SceneEntity>(), !isOptional});
    } else if constexpr (std::same_as<T, Prefab>) {
        found.push_back({path, nullptr});
    } else if constexpr (HasFields<T>) {
        ForEachField(value, [&](std::string_view name, const auto& field) {
            CollectReferences(field, path + (path.empty() ? "" : ".") + std::string(name), found);
        });
    } else if constexpr (requires { requires std::same_as<T, std::vector<typename T::value_type>>; }) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            CollectReferences(value[i], path + "[" + std::to_string(i) + "]", found);
        }
        if (value.empty()) {
            std::vector<FieldReference> blanks;
            CollectReferences(typename T::value_type{}, path + "[0]", blanks);
            for (const FieldReference& blank : blanks) {
                found.push_back({blank.path, nullptr});
            }
        }
    }
}

} // namespace Detail

/// What the loader, the scopes and the tools know of a component class.
struct ComponentType {
    std::string_view name;
    std::type_index type;
    std::shared_ptr<Component> (*create)();
    void (*read)(const Node&, Component&, const ContentContext&);
    void (*inject)(Container&, Component&);
    std::vector<FieldReference> (*references)(const Component&);

    /// Null for a class that is not registered.
    static const ComponentType* Of(const Component& component)
    {
        return TypeRegistry<ComponentType>::Find(typeid(component));
    }

    template <std::derived_from<Component> T>
    static ComponentType Of(std::string_view name)
    {
        return {
            .name = name,
            .type = typeid(T),
            .create = []() -> std::shared_ptr<Component> { return std::make_shared<T>(); },
            .read = [](const Node& node, Component& component,
                       const ContentContext& context) { ReadFields(node, static_cast<T&>(component), context); },
            .inject = [](Container& container, Component& component) { Inject(container, static_cast<T&>(component)); },
            .references =
                [](const Component& component) {
                    std::vector<FieldReference> found;
                    Detail::CollectReferences(static_cast<const T&>(component), {}, found);
                    return found;
                },
        };
    }
};

} // namespace Engine

#pragma once

#include "engine/core/ref.hpp"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class Container;
class ContainerBuilder;

/// A dependency that is missing or circular. The message names the chain of services that led to it.
class ResolutionError final : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

using NamedArguments = std::map<std::string, std::any, std::less<>>;

/// One service as the container knows it: how to make it, and the types it answers to.
struct Registration {
    struct Instance {
        void* object = nullptr;
        LifeToken life;
        std::shared_ptr<void> owner;
    };

    using Upcast = void* (*)(void*);

    std::type_index type;
    std::function<Instance(Container&, const NamedArguments&)> create;
    std::map<std::type_index, Upcast> interfaces;
    NamedArguments arguments;
    Instance instance;
};

/// Owns the services of one scope. Each is a single instance, made when first needed from what this container and its
/// ancestors hold, and destroyed with the container, dependents before their dependencies. Users get weak references.
/// A service that needs to resolve things itself asks for a `Ref<Container>`.
class Container final {
public:
    Container(const Container&) = delete;
    ~Container();

    /// The last registration of this type, here or in the nearest ancestor that has one.
    template <class T>
    Ref<T> Resolve()
    {
        if (Ref<T> service = TryResolve<T>()) {
            return service;
        }
        ThrowMissing(typeid(T));
    }

    template <class T>
    Ref<T> TryResolve()
    {
        return Typed<T>(Find(typeid(T)));
    }

    enum class Reach { Own, WithAncestors };

    /// Every registration of this type in the order of registration, the ancestors' first.
    template <class T>
    std::vector<Ref<T>> ResolveAll(Reach reach = Reach::WithAncestors)
    {
        std::vector<Ref<T>> services;
        for (const Found& found : FindAll(typeid(T), reach)) {
            services.push_back(Typed<T>(found));
        }
        return services;
    }

    /// While the result lives, errors name this type as the one whose dependencies were being resolved.
    [[nodiscard]] auto OnBehalfOf(std::type_index type) { return ChainLink(*_chain, type); }

    [[noreturn]] void Fail(const std::string& problem) const;

    LifeToken Life() const { return _life; }

private:
    friend class ContainerBuilder;

    using Chain = std::vector<std::type_index>;

    class ChainLink final {
    public:
        ChainLink(Chain& chain, std::type_index type) : _links(chain) { _links.push_back(type); }
        ChainLink(const ChainLink&) = delete;
        ~ChainLink() { _links.pop_back(); }

    private:
        Chain& _links;
    };

    struct Found {
        void* object = nullptr;
        LifeToken life;
    };

    Container(std::vector<std::unique_ptr<Registration>> registrations, Ref<Container> parent);

    template <class T>
    static Ref<T> Typed(const Found& found)
    {
        return {static_cast<T*>(found.object), found.life};
    }

    Found Find(std::type_index type);
    std::vector<Found> FindAll(std::type_index type, Reach reach);
    Found Instantiate(Registration& registration, std::type_index as);
    [[noreturn]] void ThrowMissing(std::type_index type);

    std::vector<std::unique_ptr<Registration>> _registrations;
    std::vector<Registration*> _created;
    std::vector<const Registration*> _creating;
    Ref<Container> _parent;
    std::shared_ptr<Chain> _chain; // Shared with the ancestors, since one resolution passes through several.
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

} // namespace Engine

#pragma once

#include "engine/di/entry_points.hpp"
#include "engine/di/injection.hpp"

namespace Engine {

/// Goes on describing a service that has just been registered. It always answers to its own type as well.
template <class T>
class RegistrationBuilder final {
public:
    explicit RegistrationBuilder(Registration& registration) : _registration(registration) {}

    template <class... Interfaces>
    RegistrationBuilder& As()
    {
        (_registration.interfaces.emplace(typeid(Interfaces), &Upcast<Interfaces>), ...);
        return *this;
    }

    /// Supplies the `Named` parameter of that name, whose type must be exactly the value's.
    template <class Value>
    RegistrationBuilder& WithParameter(std::string name, Value value)
    {
        _registration.arguments.insert_or_assign(std::move(name), std::move(value));
        return *this;
    }

private:
    template <class Interface>
    static void* Upcast(void* object)
    {
        return static_cast<Interface*>(static_cast<T*>(object));
    }

    Registration& _registration;
};

/// Collects what installers register, then builds the container.
class ContainerBuilder final {
public:
    /// A single instance, made through its constructor and then its `Construct` method (see injection.hpp).
    template <class T>
    RegistrationBuilder<T> Register()
    {
        return Add<T>([](Container& container, const NamedArguments& arguments) {
            const Detail::Dependency dependency{container, arguments};
            auto service = Detail::Create<T>(dependency, std::make_index_sequence<Detail::MostDependencies>());
            Detail::CallConstruct(*service, dependency);
            return Owned(std::move(service));
        });
    }

    /// A single instance that the factory makes when it is first needed.
    template <class T>
    RegistrationBuilder<T> RegisterFactory(std::function<std::shared_ptr<T>(Container&)> factory)
    {
        return Add<T>([factory = std::move(factory)](Container& container, const NamedArguments&) {
            return Owned(factory(container));
        });
    }

    /// An existing object, which the container keeps alive.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance)
    {
        return RegisterFactory<T>([instance = std::move(instance)](Container&) { return instance; });
    }

    /// An existing object that lives elsewhere, such as a component.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(Ref<T> instance)
    {
        return Add<T>([instance = std::move(instance)](Container&, const NamedArguments&) {
            return Registration::Instance{&*instance, instance.Token(), nullptr};
        });
    }

    /// A single instance that its scope starts, ticks or both, by the interfaces it implements.
    template <class T>
    RegistrationBuilder<T> RegisterEntryPoint()
    {
        static_assert(std::derived_from<T, IAsyncStartable> || std::derived_from<T, ITickable>);
        EnsureEntryPointDispatcher();
        RegistrationBuilder<T> registration = Register<T>();
        if constexpr (std::derived_from<T, IAsyncStartable>) {
            registration.template As<IAsyncStartable>();
        }
        if constexpr (std::derived_from<T, ITickable>) {
            registration.template As<ITickable>();
        }
        return registration;
    }

    /// Makes the container start its own `IAsyncStartable`s and tick its own `ITickable`s. Asking twice changes
    /// nothing.
    void EnsureEntryPointDispatcher();

    /// Runs with the finished container, in the order of registration.
    void RegisterBuildCallback(std::function<void(Container&)> callback);

    std::unique_ptr<Container> Build(Ref<Container> parent = {}) &&;

private:
    template <class T>
    static Registration::Instance Owned(std::shared_ptr<T> service)
    {
        return {service.get(), service, service};
    }

    template <class T>
    RegistrationBuilder<T> Add(decltype(Registration::create) create)
    {
        _registrations.push_back(std::make_unique<Registration>(Registration{typeid(T), std::move(create)}));
        return RegistrationBuilder<T>(*_registrations.back()).template As<T>();
    }

    std::vector<std::unique_ptr<Registration>> _registrations;
    std::vector<std::function<void(Container&)>> _buildCallbacks;
    bool _dispatchesEntryPoints = false;
};

} // namespace Engine

#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

/// Owns everything that would otherwise be static: the engine's modules, and the odd piece of state that a class shares
/// among its instances. Each is one object, found by its type, and they are destroyed in the reverse order of their
/// creation. One runtime exists at a time; when it is gone nothing is left and another may start.
///
/// This is for facilities that are ambient by nature, like time. Services are injected and never looked up here.
class Runtime final {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    ~Runtime();

    /// The module of this type. One that needs no arguments is created on first use; any other must be installed.
    template <class T>
    static T& Get()
    {
        if (T* module = Find<T>()) {
            return *module;
        }
        if constexpr (std::is_default_constructible_v<T>) {
            return Install<T>();
        } else {
            ThrowMissing(typeid(T));
        }
    }

    /// Null when there is no such module, or no runtime.
    template <class T>
    static T* Find()
    {
        return static_cast<T*>(Find(SlotOf<T>()));
    }

    template <class T, class... Args>
    static T& Install(Args&&... args)
    {
        const auto module = std::make_shared<T>(std::forward<Args>(args)...);
        Adopt(SlotOf<T>(), module, typeid(T));
        return *module;
    }

private:
    template <class T>
    static std::size_t SlotOf()
    {
        static const std::size_t slot = NewSlot();
        return slot;
    }

    static std::size_t NewSlot();
    static void* Find(std::size_t slot);
    static void Adopt(std::size_t slot, std::shared_ptr<void> module, std::type_index type);
    [[noreturn]] static void ThrowMissing(std::type_index type);

    std::vector<std::shared_ptr<void>> _modules;
    std::vector<std::size_t> _creationOrder;
};

} // namespace Engine

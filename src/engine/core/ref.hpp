#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <typeindex>

namespace Engine {

/// Thrown when an empty or dead `Ref` is used.
class DeadReference final : public std::logic_error {
public:
    explicit DeadReference(std::type_index pointerType);
};

/// Expires when the thing it stands for is no longer to be used.
using LifeToken = std::weak_ptr<const void>;

/// A weak, checked reference: how everything refers to a scene object, a component or a service that it does not own.
/// Once the target has been destroyed the reference tests false, and using it throws. Since it owns nothing, it can
/// neither dangle nor form a cycle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, LifeToken life) : _target(target), _life(std::move(life)) {}

    /// Refers to something that has a life of its own, such as a scene object or a component.
    template <class U>
        requires requires(U& target) {
            target.Life();
            requires std::convertible_to<U*, T*>;
        }
    Ref(U& target) : Ref(&target, target.Life())
    {}

    /// Refers to something for as long as its owners keep it.
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& owner) : Ref(owner.get(), owner)
    {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get(), other.Token())
    {}

    /// The target, or null. For use on the spot: the pointer must not be stored, captured or kept across a wait.
    T* Get() const { return _life.expired() ? nullptr : _target; }

    const LifeToken& Token() const { return _life; }

    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (T* target = Get()) {
            return target;
        }
        throw DeadReference(typeid(T*));
    }

    /// The same target seen as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const
    {
        return {dynamic_cast<U*>(Get()), _life};
    }

    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    T* _target = nullptr;
    LifeToken _life;
};

/// A `Ref` that content or the container may leave empty. A plain `Ref` field or parameter must be provided.
template <class T>
class OptionalRef final : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef(Ref<T> ref) : Ref<T>(std::move(ref)) {}
};

} // namespace Engine

#pragma once

#include "engine/core/listener_list.hpp"
#include "engine/reactive/observable.hpp"

#include <cstdint>

namespace Engine {

/// A value that can be watched. A new subscriber gets the current value at once and then every change. Classes hand it
/// out by const reference, which lets others read and watch but not set.
template <class T>
class ReactiveProperty final {
public:
    explicit ReactiveProperty(T value = {}) : _state(std::make_shared<State>(std::move(value))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return _state->value; }

    /// Setting the same value again notifies nobody. When a listener sets another value, the listeners after it hear
    /// only that one, so nobody is left believing a stale value.
    void Set(T value)
    {
        if (value == _state->value) {
            return;
        }
        const auto state = _state;
        state->value = value;
        const std::uint64_t version = ++state->version;
        state->observers.ForEach([&](const Observer<T>& observer) {
            if (state->version == version) {
                observer.onNext(value);
            }
        });
    }

    Subscription Subscribe(std::function<void(const T&)> onValue) const
    {
        return AsObservable().Subscribe(std::move(onValue));
    }

    Observable<T> AsObservable() const
    {
        return Observable<T>([weak = std::weak_ptr(_state)](const Observer<T>& observer) {
            const auto state = weak.lock();
            if (!state) {
                observer.Complete();
                return Subscription();
            }
            // The first call goes to the very listener that hears the later ones, since it may keep state.
            const auto shared = std::make_shared<Observer<T>>(observer);
            Subscription subscription = state->observers.Add({[shared](const T& value) { shared->onNext(value); }});
            shared->onNext(T(state->value));
            return subscription;
        });
    }

    /// The changes alone, without the current value.
    Observable<T> Changes() const { return AsObservable().Skip(1); }

private:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}

        T value;
        std::uint64_t version = 0;
        ListenerList<Observer<T>> observers;
    };

    std::shared_ptr<State> _state;
};

} // namespace Engine

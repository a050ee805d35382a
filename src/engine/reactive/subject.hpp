#pragma once

#include "engine/core/listener_list.hpp"
#include "engine/reactive/observable.hpp"

namespace Engine {

/// The feeding end of a stream: a class keeps the subject and shows others its `Observable`. Listeners hear only what
/// is emitted after they subscribed, and may do anything while they are called, even destroy the subject.
template <class... Args>
class Subject final {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    /// The payload is taken by value, so it outlives whatever a listener destroys.
    void Emit(Args... args) const
    {
        if (_observers) {
            _observers->ForEach([&](const Observer<Args...>& observer) { observer.onNext(args...); });
        }
    }

    /// Ends the stream and lets go of its listeners. Later ones hear of the end at once.
    void Complete()
    {
        if (_observers) {
            const Observers observers = std::move(*std::exchange(_observers, nullptr));
            observers.ForEach([](const Observer<Args...>& observer) { observer.Complete(); });
        }
    }

    bool HasObservers() const { return _observers && !_observers->IsEmpty(); }

    Observable<Args...> AsObservable() const
    {
        return Observable<Args...>([weak = std::weak_ptr(_observers)](Observer<Args...> observer) {
            if (const auto observers = weak.lock()) {
                return observers->Add(std::move(observer));
            }
            observer.Complete();
            return Subscription();
        });
    }

    operator Observable<Args...>() const { return AsObservable(); }

private:
    using Observers = ListenerList<Observer<Args...>>;
    std::shared_ptr<Observers> _observers = std::make_shared<Observers>();
};

} // namespace Engine

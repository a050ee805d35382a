#pragma once

#include "engine/async/cancellation.hpp"
#include "engine/async/task_completion_source.hpp"
#include "engine/core/subscription.hpp"

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace Engine {

template <class... Args>
struct Observer {
    std::function<void(const Args&...)> onNext;
    std::function<void()> onCompleted;

    void Complete() const
    {
        if (onCompleted) {
            onCompleted();
        }
    }
};

namespace Detail {

/// One value for a stream's payload: nothing, the value itself, or a tuple.
template <class... Args>
struct Payload : std::type_identity<std::tuple<Args...>> {};
template <>
struct Payload<> : std::type_identity<void> {};
template <class T>
struct Payload<T> : std::type_identity<T> {};

} // namespace Detail

/// A stream of happenings that can be listened to but not fed. `Observable<>` carries no payload; one with several
/// types passes them as separate arguments. It is a cheap handle and may outlive its source.
template <class... Args>
class Observable {
public:
    using Source = std::function<Subscription(Observer<Args...>)>;
    using Value = typename Detail::Payload<Args...>::type;

    explicit Observable(Source source) : _source(std::move(source)) {}

    /// A stream that completes at once.
    static Observable Empty()
    {
        return Observable([](const Observer<Args...>& observer) {
            observer.Complete();
            return Subscription();
        });
    }

    /// A listener may start a task; it is left to run.
    Subscription Subscribe(std::function<void(const Args&...)> onNext, std::function<void()> onCompleted = {}) const
    {
        return _source({std::move(onNext), std::move(onCompleted)});
    }

    Observable Where(std::function<bool(const Args&...)> passes) const
    {
        return Chain<Args...>([passes = std::move(passes)](const auto& observer, const Args&... args) {
            if (passes(args...)) {
                observer.onNext(args...);
            }
        });
    }

    template <class Map, class Result = std::decay_t<std::invoke_result_t<Map, const Args&...>>>
    Observable<Result> Select(Map map) const
    {
        return Chain<Result>(
            [map = std::move(map)](const auto& observer, const Args&... args) { observer.onNext(map(args...)); });
    }

    Observable Skip(int count) const
    {
        return Chain<Args...>([count](const auto& observer, const Args&... args) mutable {
            if (count > 0) {
                --count;
            } else {
                observer.onNext(args...);
            }
        });
    }

    /// The next happening. Cancelled when the stream ends or its source is destroyed first.
    Task<Value> Next(CancellationToken token = {}) const { return AwaitNext(*this, std::move(token)); }

private:
    // Every subscriber gets its own copy of the step, and so of any state that the step keeps.
    template <class... Results, class Step>
    Observable<Results...> Chain(Step step) const
    {
        return Observable<Results...>([source = _source, step = std::move(step)](const Observer<Results...>& observer) {
            return source({[own = step, observer](const Args&... args) mutable { own(observer, args...); },
                           observer.onCompleted});
        });
    }

    static Task<Value> AwaitNext(Observable stream, CancellationToken token)
    {
        token.ThrowIfCancellationRequested();
        Subscription listening;
        Subscription cancellation;
        // Only the listener owns the completion source, so that the wait is abandoned along with the stream.
        const Task<Value> next = [&] {
            const auto source = std::make_shared<TaskCompletionSource<Value>>();
            const auto cancel = [weak = std::weak_ptr(source)] {
                if (const auto alive = weak.lock()) {
                    alive->TrySetCanceled();
                }
            };
            listening = stream.Subscribe([source](const Args&... args) { source->TrySetResult(args...); }, cancel);
            cancellation = token.Register(cancel);
            return source->GetTask();
        }();
        co_return co_await next;
    }

    Source _source;
};

/// The happenings of every stream, as each comes. It completes when all of them have.
template <class... Args>
Observable<Args...> Merge(std::vector<Observable<Args...>> streams)
{
    return Observable<Args...>([streams = std::move(streams)](const Observer<Args...>& observer) {
        auto open = std::make_shared<std::size_t>(streams.size());
        if (*open == 0) {
            observer.Complete();
            return Subscription();
        }
        auto subscriptions = std::make_shared<std::vector<Subscription>>();
        for (const auto& stream : streams) {
            subscriptions->push_back(stream.Subscribe(observer.onNext, [observer, open] {
                if (--*open == 0) {
                    observer.Complete();
                }
            }));
        }
        return Subscription([subscriptions] { subscriptions->clear(); });
    });
}

} // namespace Engine

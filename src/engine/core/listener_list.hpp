#pragma once

#include "engine/core/function_ref.hpp"
#include "engine/core/subscription.hpp"

#include <functional>
#include <memory>

namespace Engine {

/// How many listeners exist in all lists together.
int LiveListenerCount();

namespace Detail {

/// The part of `ListenerList` that does not depend on what is listening.
class UntypedListenerList final {
public:
    struct Entry {
        Entry();
        Entry(const Entry&) = delete;
        virtual ~Entry();

        bool subscribed = true;
    };

    UntypedListenerList() = default;
    UntypedListenerList(UntypedListenerList&&) = default;
    UntypedListenerList& operator=(UntypedListenerList&&) = default;

    Subscription Add(std::unique_ptr<Entry> entry);
    void Clear();
    void ForEach(FunctionRef<void(Entry&)> visit) const;
    bool IsEmpty() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace Detail

/// Listeners in the order they were added. Delivery survives change: a listener may add or remove listeners, start
/// another delivery or destroy the list. One added meanwhile waits for the next delivery, one removed meanwhile is not
/// called, and one that throws is reported without keeping the others from their turn.
template <class Listener = std::function<void()>>
class ListenerList final {
public:
    Subscription Add(Listener listener) { return _entries.Add(std::make_unique<Entry>(std::move(listener))); }
    /// Removes every listener, so that a delivery under way calls none of those still to come.
    void Clear() { _entries.Clear(); }
    bool IsEmpty() const { return _entries.IsEmpty(); }

    void ForEach(FunctionRef<void(Listener&)> visit) const
    {
        _entries.ForEach([visit](auto& entry) { visit(static_cast<Entry&>(entry).listener); });
    }

    template <class... Args>
    void Notify(const Args&... args) const
    {
        ForEach([&](Listener& listener) { listener(args...); });
    }

private:
    struct Entry final : Detail::UntypedListenerList::Entry {
        explicit Entry(Listener added) : listener(std::move(added)) {}
        Listener listener;
    };

    Detail::UntypedListenerList _entries;
};

} // namespace Engine

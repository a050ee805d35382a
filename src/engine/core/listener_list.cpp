#include "engine/core/listener_list.hpp"

#include "engine/core/unhandled.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine {
namespace {

int liveListeners = 0;

} // namespace

int LiveListenerCount()
{
    return liveListeners;
}

namespace Detail {

UntypedListenerList::Entry::Entry()
{
    ++liveListeners;
}

UntypedListenerList::Entry::~Entry()
{
    --liveListeners;
}

struct UntypedListenerList::State {
    std::vector<std::unique_ptr<Entry>> entries;
    int deliveries = 0;
    bool needsSweep = false;

    // Freeing a listener runs foreign destructors that may come back to this list, so it is made whole first.
    void Sweep()
    {
        if (deliveries > 0 || !std::exchange(needsSweep, false)) {
            return;
        }
        std::vector<std::unique_ptr<Entry>> ended;
        for (auto& entry : entries) {
            if (!entry->subscribed) {
                ended.push_back(std::move(entry));
            }
        }
        std::erase(entries, nullptr);
    }
};

Subscription UntypedListenerList::Add(std::unique_ptr<Entry> entry)
{
    if (!_state) {
        _state = std::make_shared<State>();
    }
    Entry* added = _state->entries.emplace_back(std::move(entry)).get();
    return Subscription([list = std::weak_ptr(_state), added] {
        if (const auto state = list.lock()) {
            added->subscribed = false;
            state->needsSweep = true;
            state->Sweep();
        }
    });
}

void UntypedListenerList::Clear()
{
    // The list starts afresh. A delivery under way keeps the old entries, and skips them; their subscriptions end
    // with them, so none of them frees an entry twice.
    if (const auto state = std::exchange(_state, nullptr)) {
        for (const auto& entry : state->entries) {
            entry->subscribed = false;
        }
    }
}

void UntypedListenerList::ForEach(FunctionRef<void(Entry&)> visit) const
{
    const auto state = _state; // From here on the list itself may be gone.
    if (!state) {
        return;
    }
    ++state->deliveries;
    for (std::size_t i = 0, count = state->entries.size(); i < count; ++i) {
        if (Entry& entry = *state->entries[i]; entry.subscribed) {
            Guarded([&] { visit(entry); });
        }
    }
    --state->deliveries;
    state->Sweep();
}

bool UntypedListenerList::IsEmpty() const
{
    return !_state || std::ranges::none_of(_state->entries, [](const auto& entry) { return entry->subscribed; });
}

} // namespace Detail
} // namespace Engine

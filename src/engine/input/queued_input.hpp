#pragma once

#include "engine/ports/input.hpp"

#include <deque>

namespace Engine {

/// Input that a script or a test makes up. What is pushed arrives in the next frame.
class QueuedInput final : public IInput {
public:
    void Push(const InputEvent& event) { _events.push_back(event); }

    std::optional<InputEvent> Poll() override
    {
        if (_events.empty()) {
            return std::nullopt;
        }
        const InputEvent oldest = _events.front();
        _events.pop_front();
        return oldest;
    }

private:
    std::deque<InputEvent> _events;
};

} // namespace Engine

#pragma once

#include "engine/reactive/subject.hpp"
#include "engine/ui/input/pressable.hpp"

namespace Engine {

/// Clicks when a finger that came down on it is lifted over it. Each finger counts by itself. One that is not
/// interactable still takes the press, and does nothing.
class Button final : public Pressable {
public:
    Observable<> OnClick() const { return _clicked; }

private:
    void OnTap() override { _clicked.Emit(); }

    Subject<> _clicked;

    ENGINE_FIELDS(Button, (Pressable), )
};

} // namespace Engine

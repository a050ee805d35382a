#pragma once

#include "engine/reactive/subject.hpp"
#include "engine/ui/input/pressable.hpp"

namespace Engine {

class Toggle;

/// Keeps at most one of the toggles that name it on.
class ToggleGroup final : public Component {
private:
    friend class Toggle;

    /// Whether a tap may switch off the one that is on.
    bool _allowSwitchOff = false;
    Ref<Toggle> _current;

    ENGINE_FIELDS(ToggleGroup, (), _allowSwitchOff)
};

/// A switch that a tap turns over. It shows its state by activating `_onObject` or `_offObject`.
class Toggle final : public Pressable {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);

    void SetGroup(Ref<ToggleGroup> group);

    /// Every change, whether by a tap, by its group or by code.
    Observable<bool> OnValueChanged() const { return _changed; }

private:
    void OnAssembled() override;
    void OnTap() override;

    void TakeEffect();

    bool _isOn = false;
    OptionalRef<SceneObject> _onObject;
    OptionalRef<SceneObject> _offObject;
    OptionalRef<ToggleGroup> _group;

    Subject<bool> _changed;

    ENGINE_FIELDS(Toggle, (Pressable), _isOn, _onObject, _offObject, _group)
};

} // namespace Engine

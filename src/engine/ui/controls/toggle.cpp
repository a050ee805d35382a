/*
 * Switches a control between two states and keeps its group to one active member. Taps and code
 * both go through SetIsOn, and TakeEffect then shows the matching object and switches off the
 * toggle that the group had before.
 */
#include "engine/ui/controls/toggle.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Toggle);
ENGINE_REGISTER_COMPONENT(ToggleGroup);

void Toggle::SetIsOn(bool isOn)
{
    if (std::exchange(_isOn, isOn) != isOn) {
        TakeEffect();
        _changed.Emit(isOn);
    }
}

void Toggle::SetGroup(Ref<ToggleGroup> group)
{
    if (_group && _group->_current.Get() == this) {
        _group->_current = nullptr;
    }
    _group = std::move(group);
    TakeEffect();
}

void Toggle::OnAssembled()
{
    TakeEffect();
}

void Toggle::OnTap()
{
    // A grouped toggle that is on asks for on again when tapped, which changes nothing, unless its
    // group allows switching off.
    SetIsOn(!_isOn || (_group && !_group->_allowSwitchOff));
}

void Toggle::TakeEffect()
{
    if (_onObject) {
        _onObject->SetActive(_isOn);
    }
    if (_offObject) {
        _offObject->SetActive(!_isOn);
    }
    if (_group && _isOn) {
        // The group names this toggle before the previous one is switched off. That nested call
        // has `_isOn` false, so it skips this branch and leaves the new entry alone.
        const Ref<Toggle> previous = std::exchange(_group->_current, *this);
        if (previous && previous.Get() != this) {
            previous->SetIsOn(false);
        }
    }
}

} // namespace Engine

/*
 * Gives a button a piece's picture and passes its clicks on to one callback at a time, with the
 * stored name as the argument.
 */
#include "game/events/cooking/button_with_icon_and_name.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/image.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(ButtonWithIconAndName);

void ButtonWithIconAndName::SetData(std::string name, Engine::Sprite Icon,
                                    std::function<void(const std::string&)> CallBack)
{
    MyName = std::move(name);
    mImage->SetSprite(std::move(Icon));
    // Dropping the old subscription first leaves the button without a handler when CallBack is
    // empty.
    _click = {};
    if (CallBack) {
        _click = mButton->OnClick().Subscribe([this, CallBack = std::move(CallBack)] { CallBack(MyName); });
    }
}

} // namespace Quorbel::Rerudar

/*
 * Fills one entry from its game's data and opens the store page on a press.
 */
#include "game/shell/our_games/our_game_icon_template.hpp"

#include "engine/scene/component_type.hpp"
#include "game/shell/store_page.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(OurGameIconTemplate);

void OurGameIconTemplate::Init(const OurGameIcon& data)
{
    _icon->SetSprite(data.Sprite());
    _nameGame->SetText(data.Name());
    // The address is copied into the handler. Each Init adds another subscription, so call it once
    // per entry.
    _button->OnClick().Subscribe([this, url = data.Url()] { OpenStorePage(*_device, url); }).AddTo(*this);
}

} // namespace Quorbel::Rerudar

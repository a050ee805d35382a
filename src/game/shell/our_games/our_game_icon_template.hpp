#pragma once

#include "engine/ports/device.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "game/shell/our_games/our_games_database.hpp"

namespace Quorbel::Rerudar {

/// One game of the list. Pressing it opens that game's store page.
class OurGameIconTemplate final : public Engine::Component {
public:
    void Construct(Ref<Engine::IDevice> device) { _device = std::move(device); }
    void Init(const OurGameIcon& data);

private:
    Ref<Engine::Button> _button;
    Ref<Engine::Image> _icon;
    Ref<Engine::Label> _nameGame;
    Ref<Engine::IDevice> _device;

    ENGINE_FIELDS(OurGameIconTemplate, (), _button, _icon, _nameGame)
};

} // namespace Quorbel::Rerudar

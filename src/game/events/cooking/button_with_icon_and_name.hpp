#pragma once

#include "engine/graphics/sprite.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Quorbel::Rerudar {

/// The button of one piece: it shows the piece's picture and tells its name when pressed.
class ButtonWithIconAndName final : public Engine::Component {
public:
    /// Replaces what the button did before; with no callback it does nothing.
    void SetData(std::string name, Engine::Sprite Icon, std::function<void(const std::string&)> CallBack);

    const std::string& Name() const { return MyName; }
    Engine::Button& Button() const { return *mButton; }

private:
    Ref<Engine::Button> mButton;
    Ref<Engine::Image> mImage;
    std::string MyName;
    Subscription _click;

    ENGINE_FIELDS(ButtonWithIconAndName, (), mButton, mImage)
};

} // namespace Quorbel::Rerudar

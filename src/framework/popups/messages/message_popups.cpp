/*
 * Registers both message popups as components, each inside its own namespace so that the class
 * name needs no qualifier.
 */
#include "engine/scene/component_type.hpp"
#include "framework/popups/messages/error_message_popup.hpp"
#include "framework/popups/messages/info_message_popup.hpp"

namespace Game::View::Popup::ErrorMessage {
ENGINE_REGISTER_COMPONENT(ErrorMessagePopup);
}

namespace Game::View::Popup::InfoMessage {
ENGINE_REGISTER_COMPONENT(InfoMessagePopup);
}

/*
 * Registers the button as a component; its behaviour is in the header.
 */
#include "engine/ui/controls/button.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

namespace Engine {

ENGINE_REGISTER_COMPONENT(Button);

} // namespace Engine

/*
 * Registers the component with the engine under its class name.
 */
#include "game/shell/debug/testervices.hpp"

#include "engine/scene/component_type.hpp"

ENGINE_REGISTER_COMPONENT(testervices);

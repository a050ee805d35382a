/*
 * Registers the base event asset and gives it a StartEvent that opens nothing.
 */
#include "game/events/roadmap/event_settings_so.hpp"

#include "engine/assets/asset_type.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_ASSET(EventSettingsSO);

void EventSettingsSO::StartEvent(int /*difficulty*/, Ref<View::IMainScreenService> /*screenService*/) {}

} // namespace Quorbel::Rerudar

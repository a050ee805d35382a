/*
 * Renders a timer request as one line of time, action name and timer id.
 */
#include "services/time/sequences/timer_action.hpp"

#include "engine/serialization/json/time_text.hpp"

namespace Quorbel::TimeServices {

std::string TimerAction::ToString() const
{
    return fmt::format("{}:{}-{}", Engine::Json::FormatDateTime(Time), Engine::EnumName(ActionType), TimerId);
}

} // namespace Quorbel::TimeServices

#pragma once

#include "engine/assets/content_reference.hpp"
#include "framework/prelude.hpp"

namespace Quorbel::Rerudar {

namespace View {
class IMainScreenService;
}

/// The definition of one event, loaded when a paid entry starts it.
class EventSettingsSO : public Engine::AAsset {
public:
    /// Opens the event's screen; `difficulty` grows with the events the player has completed.
    virtual void StartEvent(int difficulty, Ref<View::IMainScreenService> screenService);

    ENGINE_FIELDS(EventSettingsSO, ())
};

/// Names the event that a street button starts; the definition is loaded only when the event is entered.
using AssetRefCookingDiff = Engine::AssetReference<EventSettingsSO>;

} // namespace Quorbel::Rerudar

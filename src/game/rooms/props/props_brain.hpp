#pragma once

#include "game/rooms/props/prop_view.hpp"

#include <tsl/ordered_map.h>

#include <deque>
#include <map>

namespace Game::CharacterAnimation {
class CharacterAnimationHandler;
}

namespace Quorbel::Rerudar {

class Balancer;
class IBusService;
class LocalRoomShop;
struct PropData;

/// The controller of one room's props and characters.
class PropsBrain final : public Engine::Component {
public:
    const std::vector<Ref<PropView>>& PropViews() const { return _propsViews; }

    /// Empty when the room has no prop of that key.
    Ref<PropView> FindProp(const std::string& key) const;

    /// Shows the pending changes of grade, one a frame, and then zooms out as far as the props need.
    Task<> QueuepropsUpgrade();

private:
    std::vector<Ref<PropView>> _propsViews;

    ENGINE_FIELDS(PropsBrain, (), _propsViews)
};

} // namespace Quorbel::Rerudar

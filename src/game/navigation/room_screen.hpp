#pragma once

#include "framework/ui_scenes/ui_screen.hpp"

namespace Quorbel::Rerudar {

class Balancer;

class IRoomScreen : public virtual UiScenes::IUiScreen {
public:
    /// The setup of the screen: builds that room, and then lifts the cloud. Nobody has to wait for it.
    virtual Task<> Configure(Asset<Balancer> balancer) = 0;
};

} // namespace Quorbel::Rerudar

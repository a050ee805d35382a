#pragma once

#include "framework/ui_scenes/ui_screen.hpp"

namespace Quorbel::Rerudar {

class Balancer;

class IRoomScreen : public virtual UiScenes::IUiScreen {
public:
    /// Builds that room. It is the screen's setup.
    virtual void Configure(Asset<Balancer> balancer) = 0;
};

} // namespace Quorbel::Rerudar

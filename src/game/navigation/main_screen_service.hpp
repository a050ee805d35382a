#pragma once

#include "framework/ui_scenes/ui_screen_service.hpp"

namespace Quorbel::Rerudar::View {

/// Shows the screens that fill the display. They replace one another; none is ever just hidden.
class IMainScreenService : public virtual UiScenes::IUiScreenService<UiScenes::IUiScreen> {
public:
    /// While a narrative is queued or playing, the screens refuse to navigate.
    virtual bool NarrativeInProgress() const = 0;
    /// Takes (`true`) or lets go of (`false`) one hold on navigation. Each queued or playing narrative has its own, so
    /// the end of one leaves navigation refused while another is still to come.
    virtual void SetNarrative(bool inProgress) = 0;
};

} // namespace Quorbel::Rerudar::View

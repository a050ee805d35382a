#pragma once

#include "engine/ui/image.hpp"
#include "framework/ui_scenes/animated_ui_panel.hpp"
#include "game/shell/loading/fake_loading.hpp"
#include "services/special_scenes/special_scene_provider.hpp"

namespace Quorbel::Rerudar::View {

class ILoadingScreenScene : public virtual ISpecialScene {
public:
    virtual Task<> Show() = 0;
    virtual Task<> Hide() = 0;
    virtual void ShowInstantly() = 0;
    virtual void HideInstantly() = 0;
};

/// Starts hidden. The bar runs from the end of a show to the start of the hide, and presses are kept from whatever lies
/// behind until the end of that hide.
class LoadingScreenScene final : public Engine::Component, public ILoadingScreenScene {
public:
    Task<> InitializeAsync() override;
    Task<> Show() override;
    Task<> Hide() override;
    void ShowInstantly() override;
    void HideInstantly() override;

    /// From the start of a show to the end of the hide.
    bool IsInTheWay() const { return _isRaised || _inputBlockingImage->IsEnabled(); }

private:
    Ref<UiScenes::AnimatedUIPanel> _animatedUiPanel;
    Ref<Engine::Image> _inputBlockingImage;
    Ref<FakeLoading> _fakeLoading;
    bool _isRaised = false;

    ENGINE_FIELDS(LoadingScreenScene, (), _animatedUiPanel, _inputBlockingImage, _fakeLoading)
};

} // namespace Quorbel::Rerudar::View

/*
 * Binds the main screens and the little popups to separate screen services, each fed by a provider
 * that loads screens from addressable scenes. The shared behaviour comes from UiScreenService;
 * only the main one adds state, a count of holds that says whether navigation is refused.
 */
#pragma once

#include "framework/ui_scenes/screen_services.hpp"
#include "framework/zarnoc/addressable_scene_resource_provider.hpp"
#include "game/navigation/little_popup_service.hpp"
#include "game/navigation/main_screen_service.hpp"

// Each service has a provider of its own, and so keeps its own current screen.
namespace Quorbel::Rerudar::View {

// Adds no member. Being a separate type, it keeps the popups' provider from being passed to
// MainScreenService by mistake.
class IMainScreensProvider : public virtual Zarnoc::ITypedResourceProvider<UiScenes::IUiScreen> {};

class MainScreensProvider final : public Zarnoc::AddressableSceneResourceProvider<UiScenes::IUiScreen>,
                                  public IMainScreensProvider {};

class MainScreenService final : public UiScenes::UiScreenService<UiScenes::IUiScreen>, public IMainScreenService {
public:
    explicit MainScreenService(Ref<IMainScreensProvider> resourceProvider) : UiScreenService(resourceProvider) {}

    bool NarrativeInProgress() const override { return _narrativeHolds > 0; }
    void SetNarrative(bool inProgress) override
    {
        // Two holds make 2, and the first release leaves 1, so navigation stays refused. A release
        // at 0 is ignored: a count of -1 would swallow the next hold.
        if (inProgress) {
            ++_narrativeHolds;
        } else if (_narrativeHolds > 0) {
            --_narrativeHolds;
        }
    }

private:
    int _narrativeHolds = 0;
};

class ILittlePopupProvider : public virtual Zarnoc::ITypedResourceProvider<UiScenes::IUiScreen> {};

class LittlePopupProvider final : public Zarnoc::AddressableSceneResourceProvider<UiScenes::IUiScreen>,
                                  public ILittlePopupProvider {};

class LittlePopupService final : public UiScenes::UiScreenService<UiScenes::IUiScreen>, public ILittlePopupService {
public:
    explicit LittlePopupService(Ref<ILittlePopupProvider> confirmPopupProvider) : UiScreenService(confirmPopupProvider)
    {}
};

} // namespace Quorbel::Rerudar::View

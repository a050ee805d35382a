#pragma once

#include "framework/ui_scenes/ui_screen_service.hpp"
#include "framework/zarnoc/single_resource_manager.hpp"

namespace UiScenes {

template <class T>
class UiScreensSingleResourceManager final : public Zarnoc::SingleResourceManager<T> {
public:
    using Zarnoc::SingleResourceManager<T>::SingleResourceManager;

private:
    Task<> OnLoadAction(Ref<T> screen) override { return screen->InitializeAsync(); }
    Task<> OnGetAction(Ref<T> screen) override { return screen->Show(); }
    Task<> OnReturnAction(Ref<T> screen) override { return screen->Hide(); }
};

/// A screen service over a provider of screens. Every service of the game is one, or builds on one.
template <class T>
class UiScreenService : public virtual IUiScreenService<T> {
public:
    explicit UiScreenService(Ref<Zarnoc::ITypedResourceProvider<T>> resourceProvider)
        : UiScreenService(std::make_shared<UiScreensSingleResourceManager<T>>(std::move(resourceProvider)))
    {}

    explicit UiScreenService(std::shared_ptr<Zarnoc::ISingleResourceManager<T>> resourceManager)
        : _resourceManager(std::move(resourceManager))
    {}

    Task<Ref<T>> ShowScreenByType(std::type_index type, Brindlework::Setup<T> setup) override
    {
        return _resourceManager->GetResourceByType(type, std::move(setup));
    }

    Task<> HideCurrentScreen() override { return _resourceManager->ReturnCurrentResource(); }

protected:
    /// For services that show and hide in a way of their own.
    Zarnoc::ISingleResourceManager<T>& ResourceManager() const { return *_resourceManager; }

private:
    std::shared_ptr<Zarnoc::ISingleResourceManager<T>> _resourceManager;
};

} // namespace UiScenes

namespace Quorbel::Rerudar::View::UiScreens {

template <class T>
using BaseUiScreenService = UiScenes::UiScreenService<T>;

} // namespace Quorbel::Rerudar::View::UiScreens

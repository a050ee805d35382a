/*
 * Two variations on the basic screen service. One changes the resource manager underneath, so that
 * the inherited calls go through a blocking wrapper. The other leaves the work to any given
 * service and emits a flag after the awaited call has returned; a call that throws emits nothing.
 */
#pragma once

#include "framework/ui_scenes/blocking_single_resource_manager_wrapper.hpp"
#include "framework/ui_scenes/screen_services.hpp"

namespace Quorbel::Rerudar::View::UiScreens {

/// A screen service whose shows and hides never interrupt one another.
template <class T>
class ExclusiveUiScreenService : public BaseUiScreenService<T> {
public:
    explicit ExclusiveUiScreenService(Ref<Zarnoc::ITypedResourceProvider<T>> resourceProvider)
        : BaseUiScreenService<T>(std::make_shared<BlockingSingleResourceManagerWrapper<T>>(
              std::make_shared<UiScenes::UiScreensSingleResourceManager<T>>(std::move(resourceProvider))))
    {}
};

/// Wraps a screen service and reports each show (true) and each hide (false) once it has ended.
template <class T>
class ObservableUiScreenService : public virtual UiScenes::IUiScreenService<T>,
                                  public std::enable_shared_from_this<ObservableUiScreenService<T>> {
public:
    explicit ObservableUiScreenService(Ref<UiScenes::IUiScreenService<T>> toWrap) : _wrappedService(std::move(toWrap))
    {}

    Observable<bool> PopupOnScreen() const { return _popupOnScreen; }

    // Replacing one screen by another emits true again with no false between, because the swap
    // happens inside the wrapped call.
    Task<Ref<T>> ShowScreenByType(std::type_index type, Brindlework::Setup<T> setup) override
    {
        const Ref<T> screen = co_await _wrappedService->ShowScreenByType(type, std::move(setup));
        // An empty result counts as no show and is not reported.
        if (screen) {
            _popupOnScreen.Emit(true);
        }
        co_return screen;
    }

    Task<> HideCurrentScreen() override
    {
        co_await _wrappedService->HideCurrentScreen();
        // Sent after every hide that returns normally, whether or not a screen was up.
        _popupOnScreen.Emit(false);
    }

private:
    Subject<bool> _popupOnScreen;
    Ref<UiScenes::IUiScreenService<T>> _wrappedService;
};

} // namespace Quorbel::Rerudar::View::UiScreens

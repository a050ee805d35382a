#pragma once

#include "engine/scene/component.hpp"
#include "framework/popups/popup_service.hpp"

/// A stand-in for trying injection in a scene: it receives the popup service and does nothing with it.
class testervices final : public Engine::Component {
public:
    void Construct(Engine::Ref<Quorbel::Rerudar::IPopupService> popupService)
    {
        _popupService = std::move(popupService);
    }

    void OpenCustomizer() {}

private:
    Engine::Ref<Quorbel::Rerudar::IPopupService> _popupService;

    ENGINE_FIELDS(testervices, (), )
};

#pragma once

#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"
#include "framework/ui_scenes/base_screen.hpp"
#include "game/shop/products/product.hpp"
#include "services/audio/all_sounds_service.hpp"

#include <vector>

namespace Quorbel::Plumbrook::UiScreens {

using Rerudar::AProduct;
using Rerudar::AShopProductComponent;
using Rerudar::ShopDatabase;

/// A screen that lists products as cards. Only a scene that holds one opens it.
class IShopScreen : public virtual UiScenes::IUiScreen {
public:
    virtual Observable<> OnBack() const = 0;
    virtual Observable<> OnItemClicked() const = 0;
    virtual Observable<> OnPurchaseDone() const = 0;
    virtual Observable<> OnPurchaseFailed() const = 0;
    virtual Observable<> OnPurchaseCancelled() const = 0;
};

/// Builds a card for each product of its list that is listed at all, in the list's order, and lets the product fill it.
class ShopScreen : public UiScenes::ABaseScreen, public IShopScreen {
public:
    void Construct(Ref<Engine::Container> resolver) { _resolver = std::move(resolver); }

    Task<> InitializeAsync() override;

    Observable<> OnBack() const override { return _onBack; }
    Observable<> OnItemClicked() const override { return _onItemClicked; }
    Observable<> OnPurchaseDone() const override { return _onPurchaseDone; }
    Observable<> OnPurchaseFailed() const override { return _onPurchaseFailed; }
    Observable<> OnPurchaseCancelled() const override { return _onPurchaseCancelled; }

    /// Ends what the screen listens to; later calls do nothing.
    void Dispose();

protected:
    void Awake() override;
    void OnDestroy() override { Dispose(); }

    /// Copies the product's card into the container, injected before it wakes.
    virtual Ref<AShopProductComponent> SpawnProductCardView(const AProduct& product);
    void Keep(Subscription subscription) { _subscriptions.push_back(std::move(subscription)); }

private:
    std::vector<Ref<Engine::Button>> _backButtons;
    Ref<Engine::SceneObject> _productsCardContainer;
    Asset<ShopDatabase> _androidShopDatabase;

    Ref<Engine::Container> _resolver;
    Subject<> _onBack;
    Subject<> _onItemClicked;
    Subject<> _onPurchaseDone;
    Subject<> _onPurchaseFailed;
    Subject<> _onPurchaseCancelled;
    std::vector<Subscription> _subscriptions;
    bool _disposed = false;

    ENGINE_FIELDS(ShopScreen, (UiScenes::ABaseScreen), _backButtons, _productsCardContainer, _androidShopDatabase)
};

} // namespace Quorbel::Plumbrook::UiScreens

namespace Quorbel::Rerudar {

using Plumbrook::UiScreens::IShopScreen;
using Plumbrook::UiScreens::ShopScreen;

/// A panel that tells the player why a take could not start, until they press its button.
class ErrorShopMessage final : public Engine::Component {
public:
    void ShowMessage(const std::string& text);
    void Hide();

private:
    void Awake() override;

    Ref<Engine::Button> _applyButton;
    Ref<Engine::Label> _message;
    Ref<Engine::SceneObject> _messageView;

    ENGINE_FIELDS(ErrorShopMessage, (), _applyButton, _message, _messageView)
};

/// The game's shop: its cards sound when a take succeeds or fails, and show what a payment has to say.
class RerudarShopScreen final : public ShopScreen {
public:
    void Construct(Ref<Engine::Container> resolver, Ref<AllSoundsService> soundService)
    {
        ShopScreen::Construct(std::move(resolver));
        _soundService = std::move(soundService);
    }

protected:
    Ref<AShopProductComponent> SpawnProductCardView(const AProduct& product) override;

private:
    Ref<AllSoundsService> _soundService;
    Ref<ErrorShopMessage> _errorShopMessage;

    ENGINE_FIELDS(RerudarShopScreen, (ShopScreen), _errorShopMessage)
};

} // namespace Quorbel::Rerudar

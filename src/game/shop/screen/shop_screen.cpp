/*
 * Builds the shop's cards from its product database and connects them to sounds and an error
 * panel. Products are asked one after another whether they are accessible, their cards are spawned
 * in that order, and the set-ups are awaited together at the end. The game's screen extends the
 * spawn step, so its subscriptions exist before a product fills the card. Subscriptions kept by
 * the base screen end in Dispose, while those on the cards are tied to the screen with AddTo.
 */
#include "game/shop/screen/shop_screen.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scope.hpp"
#include "game/shop/cards/product_card_view.hpp"

#include <set>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(RerudarShopScreen);
ENGINE_REGISTER_COMPONENT(ErrorShopMessage);

} // namespace Quorbel::Rerudar

namespace Quorbel::Plumbrook::UiScreens {

void ShopScreen::Awake()
{
    for (const auto& button : _backButtons) {
        Keep(button->OnClick().Subscribe([this] { _onBack.Emit(); }));
    }
}

Task<> ShopScreen::InitializeAsync()
{
    co_await ABaseScreen::InitializeAsync();
    std::set<const AProduct*> met;
    std::vector<Task<>> setUps;
    for (const auto& product : _androidShopDatabase->Products()) {
        // A repeated product is logged and still gets a card of its own.
        if (!met.insert(product.get()).second) {
            Log::Warning("{} presents in the database several times!", product->Address());
        }
        if (!co_await product->IsAccessibleAsync(_resolver)) {
            continue;
        }
        if (const auto card = SpawnProductCardView(*product)) {
            // Collected and not awaited here, so a slow set-up does not hold back the next card.
            setUps.push_back(product->InitViewAsync(_resolver, card));
        }
    }
    co_await WhenAll(std::move(setUps));
}

Ref<AShopProductComponent> ShopScreen::SpawnProductCardView(const AProduct& product)
{
    const auto copy = Engine::Instantiate(product.CardTemplate(), *_productsCardContainer,
                                          [this](Engine::SceneObject& card) { Engine::InjectTree(*_resolver, card); });
    const auto card = copy->GetComponent<AShopProductComponent>();
    // The null is returned to the caller, which then skips the set-up.
    if (!card) {
        Log::Error("The card of {} has no product card on its root", product.Address());
    }
    return card;
}

void ShopScreen::Dispose()
{
    // The flag is set and tested in one step, so a call by hand followed by OnDestroy clears the
    // list once.
    if (std::exchange(_disposed, true)) {
        return;
    }
    _subscriptions.clear();
}

} // namespace Quorbel::Plumbrook::UiScreens

namespace Quorbel::Rerudar {

Ref<AShopProductComponent> RerudarShopScreen::SpawnProductCardView(const AProduct& product)
{
    auto card = ShopScreen::SpawnProductCardView(product);
    if (const auto plain = card.As<ProductCardViewBase>()) {
        // Copied to a local so that the callbacks hold the service itself and not this screen.
        const auto sounds = _soundService;
        plain->OnPurchaseSucceeded().Subscribe([sounds] { sounds->PlaySound(ESoundType::Buy); }).AddTo(*this);
        plain->OnPurchaseFailed().Subscribe([sounds] { sounds->PlaySound(ESoundType::Deny); }).AddTo(*this);
        const auto panel = _errorShopMessage;
        plain->OnErrorMessage()
            .Subscribe([panel](const std::string& message) {
                // The panel is an optional scene reference; without one the message is dropped.
                if (panel) {
                    panel->ShowMessage(message);
                }
            })
            .AddTo(*this);
    }
    return card;
}

void ErrorShopMessage::Awake()
{
    _applyButton->OnClick().Subscribe([this] { Hide(); }).AddTo(*this);
}

void ErrorShopMessage::ShowMessage(const std::string& text)
{
    // The text is set before the panel appears, so the previous message is not seen.
    _message->SetText(text);
    _messageView->SetActive(true);
}

void ErrorShopMessage::Hide()
{
    _messageView->SetActive(false);
}

} // namespace Quorbel::Rerudar

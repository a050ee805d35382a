/*
 * Turns a packaging name and a list of ingredient names into a layered picture. InitEmpty or a
 * direct write to CurrentSettings must supply the level first; each SetConfiguration then lays out
 * the whole dish again, from the bottom up. ShowPart chooses, sizes and anchors a picture, and
 * Place sets its height.
 */
#include "game/events/cooking/cooking_dish_display.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/image.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(CookingDishDisplay);

void CookingDishDisplay::SetConfiguration(const std::string& Packaging, const std::vector<std::string>& Ingridients)
{
    if (!CurrentSettings) {
        return;
    }
    auto& transform = Object().Transform();
    transform.SetScale(CurrentSettings->CookingOrderDisplayScale);
    // The shift is added to the current position, so it may happen only once; repeated on every
    // call it would make the dish drift. The scale above is an absolute value and can be set again
    // freely.
    if (std::exchange(offset, false)) {
        transform.SetPosition(transform.Position() + CurrentSettings->CookingOrderDisplayOffset);
    }

    const Asset<CookingPackagingSO> pack = CurrentSettings->Packaging(Packaging);
    const bool hasStack = !Ingridients.empty();
    if (pack) {
        ShowPart(*PackagingSpriteFG, pack->PackagingSpriteFG, pack->BaseSpriteScale);
        ShowPart(*PackagingSpriteBG, pack->PackagingSpriteBG, pack->BaseSpriteScale);
        ShowPart(*PackagingSpriteTop, pack->PackagingSpriteTop, pack->BaseSpriteScale);
        // The front and back are raised only when something is stacked, so an empty packaging
        // rests at height 0.
        const float raise = hasStack ? pack->NonEmptyBGHeight : 0.0F;
        Place(*PackagingSpriteFG, raise);
        Place(*PackagingSpriteBG, raise);
    } else {
        PackagingSpriteFG->Object().SetActive(false);
        PackagingSpriteBG->Object().SetActive(false);
        PackagingSpriteTop->Object().SetActive(false);
    }

    float height = 0.0F;
    std::size_t used = 0;
    for (const std::string& name : Ingridients) {
        const Asset<CookingIngridientSO> ingredient = CurrentSettings->Ingridient(name);
        // An unknown name takes neither a picture nor any height, so the next ingredient closes
        // the gap.
        if (!ingredient) {
            continue;
        }
        // Grows the pool by one when all its pictures are in use; used never passes its size, so
        // testing for equality is enough.
        if (used == currentIngridients.size()) {
            const auto copy = Engine::Instantiate(CurrentSettings->IngridientSpriteTemplate, *IngridientsRoot);
            currentIngridients.push_back(copy->GetComponent<Engine::Image>());
        }
        Engine::Image& image = *currentIngridients[used];
        ShowPart(image, ingredient->IngridientSprite, 1.0F);
        Place(image, height);
        ++used;
        // Added after placing, so each picture stands on the sum of those below. Heights of 20, 30
        // and 10 put the pictures at 0, 20 and 50 and leave 60 for the top, plus
        // NonEmptyTopHeight.
        height += ingredient->IngridientHeight;
    }

    if (pack) {
        Place(*PackagingSpriteTop, hasStack ? height + pack->NonEmptyTopHeight : 0.0F);
    } else {
        Place(*PackagingSpriteTop, height);
    }
    // Pictures left over from a deeper stack are hidden and kept for later.
    for (std::size_t i = used; i < currentIngridients.size(); ++i) {
        currentIngridients[i]->Object().SetActive(false);
    }
}

void CookingDishDisplay::InitEmpty(Asset<CookingSettingsSO> settings)
{
    CurrentSettings = std::move(settings);
    PackagingSpriteFG->Object().SetActive(false);
    PackagingSpriteBG->Object().SetActive(false);
}

void CookingDishDisplay::ShowPart(Engine::Image& image, const Engine::Sprite& sprite, float scale) const
{
    // A part without a sprite is hidden, so a packaging may do without a front, back or top.
    image.Object().SetActive(static_cast<bool>(sprite));
    if (!sprite) {
        return;
    }
    // Every part stands on the display's bottom centre.
    auto& transform = image.Object().Transform();
    transform.SetAnchors({0.5F, 1.0F}, {0.5F, 1.0F});
    transform.SetPivot({0.5F, 1.0F});
    image.SetSprite(sprite);
    // Has to follow SetSprite, since the size is taken from the sprite.
    image.SetNativeSize();
    image.Object().Transform().SetScale(scale);
}

void CookingDishDisplay::Place(Engine::Image& image, float height)
{
    // Positions grow downward here, so a height of 30 becomes a y of -30.
    image.Object().Transform().SetPosition({0.0F, -height});
}

} // namespace Quorbel::Rerudar

#pragma once

#include "engine/scene/component.hpp"
#include "game/events/cooking/cooking_settings_so.hpp"

#include <string>
#include <vector>

namespace Engine {
class Image;
class SceneObject;
} // namespace Engine

namespace Quorbel::Rerudar {

/// Draws a dish: its packaging behind, in front of and on top of a stack of ingredients, each raised by the height of
/// the one below. Heights go up the screen from the display's bottom centre. The stacked pictures are kept and reused,
/// so only a stack deeper than any before makes new ones. Names the level does not know are left out.
class CookingDishDisplay final : public Engine::Component {
public:
    void SetConfiguration(const std::string& Packaging, const std::vector<std::string>& Ingridients);
    /// Takes the level and shows nothing.
    void InitEmpty(Asset<CookingSettingsSO> settings);

    Asset<CookingSettingsSO> CurrentSettings;

    /// The stacked pictures made so far, shown or not.
    const std::vector<Ref<Engine::Image>>& Pool() const { return currentIngridients; }

private:
    void ShowPart(Engine::Image& image, const Engine::Sprite& sprite, float scale) const;
    static void Place(Engine::Image& image, float height);

    Ref<Engine::Image> PackagingSpriteFG;
    Ref<Engine::Image> PackagingSpriteBG;
    Ref<Engine::Image> PackagingSpriteTop;
    Ref<Engine::SceneObject> IngridientsRoot;
    std::vector<Ref<Engine::Image>> currentIngridients;
    bool offset = true;

    ENGINE_FIELDS(CookingDishDisplay, (), PackagingSpriteFG, PackagingSpriteBG, PackagingSpriteTop, IngridientsRoot)
};

} // namespace Quorbel::Rerudar

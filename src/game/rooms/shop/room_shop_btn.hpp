#pragma once

#include "engine/core/math/color.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"
#include "game/rooms/shop/shop_btn_data.hpp"
#include "services/audio/all_sounds_service.hpp"

#include <cstdint>
#include <vector>

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace Quorbel::Rerudar {

class LocalRoomShop;
class PurchasePop;

struct ColorGrades {
    int GradeNumber = 0;
    Engine::Color GradeColor;

    ENGINE_FIELDS(ColorGrades, (), GradeNumber, GradeColor)
};

/// One row of the prop shop. Only a locked row's button is disabled: one that is too dear, or at its last level, takes
/// the press and answers with the sound of a refusal.
class RoomShopBtn final : public Engine::Component {
public:
    void ConfigureBtn(ShopBtnData data, Ref<LocalRoomShop> shop, bool isActive, Ref<AllSoundsService> soundService);
    void UpdateBtn(ShopBtnData data, bool isActive);

    /// Shows whether this balance covers the price.
    void UpdateBuyState(float amount);

    const ShopBtnData& CashedData() const { return _cashedData; }

    /// The row's place in its shop, from 0.
    std::int16_t Hash = 0;

    /// Throws for a grade that has none.
    Engine::Color ColorOf(int gradeNumber) const;

private:
    void UpdateProp();
    void ShowLevel();
    void ShowOffer();
    void ShowCaption();

    Ref<Engine::Label> _name;
    Ref<Engine::Label> _grade;
    Ref<Engine::Image> _gradeFill;
    Ref<Engine::Label> _cPS;
    Ref<Engine::Image> _preview;
    Ref<Engine::Image> _bg;
    Ref<Engine::Button> _upgrade;
    Ref<Engine::Label> _caption;
    Ref<Engine::Label> _price;
    Ref<Engine::SceneObject> _notMoneybgImg;
    Ref<Engine::Label> _notMoneyText;
    Ref<Engine::SceneObject> _maxObject;
    Ref<Engine::SceneObject> _blockObject;
    /// What the block object replaces.
    Ref<Engine::SceneObject> _unblockedObject;
    Ref<PurchasePop> _pop;
    std::vector<ColorGrades> _gradesColors;
    /// Makes a silhouette of a locked prop's picture.
    Engine::Color _blockedTint;
    Engine::Term _levelTerm;
    Engine::Term _buyTerm;
    Engine::Term _upgradeTerm;
    Engine::Term _maxTerm;

    Ref<LocalRoomShop> _shop;
    Ref<AllSoundsService> _soundService;
    ShopBtnData _cashedData;
    bool _isBlocked = false;

    ENGINE_FIELDS(RoomShopBtn, (), _name, _grade, _gradeFill, _cPS, _preview, _bg, _upgrade, _caption, _price,
                  _notMoneybgImg, _notMoneyText, _maxObject, _blockObject, _unblockedObject, _pop, _gradesColors,
                  _blockedTint, _levelTerm, _buyTerm, _upgradeTerm, _maxTerm)
};

} // namespace Quorbel::Rerudar

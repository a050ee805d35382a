#pragma once

#include "engine/assets/asset.hpp"
#include "engine/assets/content_reference.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scene/component.hpp"
#include "framework/customization/skin_database.hpp"
#include "framework/prelude.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Quorbel::Customization {

/// The areas of the wardrobe's menu that slot tabs are grouped in.
enum class ETabGroup { None = 0, Head = 1, Body = 2, Atribbute = 3, Clothes = 4 };
ENGINE_ENUM(ETabGroup, None, Head, Body, Atribbute, Clothes)

/// The tabs of the menu, in order: which slot each opens, its icon and its area.
class SkinMenuConfig : public Engine::AAsset {
public:
    struct Entry {
        std::string SlotId;
        Engine::Sprite Sprite;
        ETabGroup Group = ETabGroup::None;

        ENGINE_FIELDS(Entry, (), SlotId, Sprite, Group)
    };

    const Entry* GetEntryForSlot(const std::string& slotId) const;
    std::optional<Engine::Sprite> GetSpriteForSlot(const std::string& slotId) const;
    /// Throws for a slot the menu does not list.
    ETabGroup GetGroupForSlot(const std::string& slotId) const;
    std::vector<std::string> GetAllSlots() const;
    std::vector<std::string> GetAllSlotsByGroup(ETabGroup group) const;

private:
    std::vector<Entry> _tabs;

    ENGINE_FIELDS(SkinMenuConfig, (), _tabs)
};

/// The same menu, as the game's own copy.
class SkinMenuConfig_LocalCopy final : public SkinMenuConfig {
    ENGINE_FIELDS(SkinMenuConfig_LocalCopy, (SkinMenuConfig))
};

/// One cell of the item grid or of the colour panel.
class SkinMenuItem final : public Engine::Component {
public:
    Observable<> OnClick() const;
    Observable<> OnChooseColor() const;

    void SetSprite(Engine::Sprite sprite);
    void SetSpriteColor(const Engine::Color& color);
    void SetId(std::string id) { Id = std::move(id); }
    const std::string& GetId() const { return Id; }
    void SetSelected();
    void SetUnselected();
    void SetChooseColorState(bool enabled);
    void SetLockedState(bool locked);
    void SetNotification(bool shown);

    bool IsSelected() const { return _selected; }

private:
    Ref<Engine::Button> _button;
    Ref<Engine::Image> _image;
    Ref<Engine::SceneObject> _selectedOutline;
    Ref<Engine::Button> _chooseColorButton;
    Ref<Engine::SceneObject> _lockedGroup;
    Ref<Engine::SceneObject> _notification;

    bool _selected = false;
    bool _withColorSelecting = false;
    std::string Id;
    Engine::Sprite Sprite;

    ENGINE_FIELDS(SkinMenuItem, (), _button, _image, _selectedOutline, _chooseColorButton, _lockedGroup, _notification)
};

/// One slot tab.
class SkinMenuTab : public Engine::Component {
public:
    Observable<> OnClick() const;
    void SetSprite(Engine::Sprite sprite);
    void SetSlot(std::string slot) { Slot = std::move(slot); }
    const std::string& GetSlot() const { return Slot; }

    virtual void SetColor(const Engine::Color& color);
    virtual void SetSelected();
    virtual void SetUnselected();
    virtual void SetNotification(bool shown);

protected:
    Ref<Engine::Button> _button;
    Ref<Engine::Image> _image;
    std::string Slot;
    Ref<Engine::Image> _backCircle;
    Engine::Color _selectColor;
    OptionalRef<Engine::SceneObject> _notification;
    Engine::Color _defaultColor;

    ENGINE_FIELDS(SkinMenuTab, (), _button, _image, _backCircle, _selectColor, _notification)
};

class SkinMenuTabAlbum final : public SkinMenuTab {
    ENGINE_FIELDS(SkinMenuTabAlbum, (SkinMenuTab))
};

/// A tab that also shows a frame while it is selected.
class SkinMenuTabRerudar final : public SkinMenuTab {
public:
    void SetSelected() override;
    void SetUnselected() override;

private:
    Ref<Engine::SceneObject> _frame;

    ENGINE_FIELDS(SkinMenuTabRerudar, (SkinMenuTab), _frame)
};

} // namespace Quorbel::Customization

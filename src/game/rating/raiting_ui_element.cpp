#include "game/rating/raiting_ui_element.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/util/values_formatter.hpp"

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(RaitingUIElement);

void RaitingUIElement::SetData(const ShownRow& row)
{
    raitingData = row.Data;
    _isActive = true;
    Object().SetActive(true);
    SetColorText(row.Data.ThisPlayer ? _white : _purple);
    SetBGColor(row.Data.ThisPlayer ? _purple : _white);
    _number->SetText(row.RankText);
    _name->SetText(row.Data.Name);
    _score->SetText(Brindlework::ValuesFormatter::AsMoneyText(static_cast<float>(row.Data.Record)));
}

void RaitingUIElement::Disable()
{
    raitingData.reset();
    _isActive = false;
    _name->SetText("");
    Object().SetActive(false);
    if (const auto& parent = Object().Parent()) {
        Object().SetSiblingIndex(parent->Children().size() - 1);
    }
}

void RaitingUIElement::SetColorText(const Engine::Color& color)
{
    for (const auto& text : {_number, _name, _score}) {
        text->SetColor(color);
    }
}

void RaitingUIElement::SetBGColor(const Engine::Color& color)
{
    _image->SetColor(color);
}

const std::string& RaitingUIElement::Name() const
{
    return _name->Text();
}

} // namespace Quorbel::Rerudar

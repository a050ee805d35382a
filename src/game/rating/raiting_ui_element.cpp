/*
 * Fills, numbers and empties the view of one board row. SetData stores the row that UpdateRank
 * later reads, so it has to come first; after Disable, UpdateRank does nothing. The rank can
 * depend on the object's position among its siblings, so it has to be written again when that
 * order changes.
 */
#include "game/rating/raiting_ui_element.hpp"

#include "engine/scene/component_type.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "framework/util/values_formatter.hpp"

#include <algorithm>

namespace Quorbel::Rerudar {

ENGINE_REGISTER_COMPONENT(RaitingUIElement);

void RaitingUIElement::SetData(const RaitingData& data, bool isFakeArrive)
{
    raitingData = data;
    _isActive = true;
    Object().SetActive(true);
    SetColorText(data.ThisPlayer ? _white : _purple);
    SetBGColor(data.ThisPlayer ? _purple : _white);
    _name->SetText(data.Name);
    _score->SetText(Brindlework::ValuesFormatter::AsMoneyText(static_cast<float>(data.Record)));
    // The object itself stays active even for a row that is not to show; this flag alone tells the
    // difference, through IsActive.
    _isActive = IsShown(data, isFakeArrive);
}

void RaitingUIElement::UpdateRank(bool isFakeArrive)
{
    if (!raitingData) {
        return;
    }
    const auto& siblings = Object().Parent()->Children();
    const auto place =
        std::ranges::find(siblings, &Object(), &std::shared_ptr<Engine::SceneObject>::get) - siblings.begin();
    _number->SetText(RankText(*raitingData, static_cast<std::size_t>(place), isFakeArrive));
}

void RaitingUIElement::Disable()
{
    raitingData.reset();
    _isActive = false;
    _name->SetText("");
    Object().SetActive(false);
    // The object counts among the children, so the last index is one less than their number: 4 of
    // 5. An object without a parent has no order to change.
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

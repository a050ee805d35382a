#pragma once

#include "engine/core/math/color.hpp"
#include "engine/scene/component.hpp"
#include "framework/prelude.hpp"
#include "game/rating/raiting_records.hpp"

#include <optional>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Quorbel::Rerudar {

/// One row of a board: rank, name and score, the player's own in the colours turned round.
class RaitingUIElement final : public Engine::Component {
public:
    /// Shows the row; `isFakeArrive` tells whether its board holds a local row.
    void SetData(const RaitingData& data, bool isFakeArrive);
    /// Numbers the row by its place among the board's views, or as its board ranked it.
    void UpdateRank(bool isFakeArrive);
    /// Leaves the row empty and puts it after the others, for the next board to fill.
    void Disable();

    void SetColorText(const Engine::Color& color);
    void SetBGColor(const Engine::Color& color);

    bool IsActive() const { return _isActive; }
    const std::string& Name() const;
    const std::optional<RaitingData>& Data() const { return raitingData; }

private:
    Ref<Engine::Label> _number;
    Ref<Engine::Label> _name;
    Ref<Engine::Label> _score;
    Ref<Engine::Image> _image;
    Engine::Color _purple;
    Engine::Color _white;

    bool _isActive = false;
    std::optional<RaitingData> raitingData;

    ENGINE_FIELDS(RaitingUIElement, (), _number, _name, _score, _image, _purple, _white)
};

} // namespace Quorbel::Rerudar

#pragma once

#include "engine/graphics/text/text_layout.hpp"
#include "engine/localization/term.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout/layout.hpp"

#include <string>
#include <vector>

namespace Engine {

/// A text in a box: either a literal one, or a term that follows the language. It wraps, and shrinks as far as
/// `_minSize`, to fit; a side of the box that has no length sets no limit. The text is translated and laid out only
/// when it is read, drawn or measured, and setting what it already shows costs a comparison.
class Label final : public Graphic, public LayoutParticipant {
public:
    /// What it shows, in the current language.
    const std::string& Text() const;
    void SetText(std::string_view text);

    /// The arguments take the place of `{0}`, `{1}` and so on.
    template <class... Args>
    void SetTerm(const Term& term, const Args&... arguments)
    {
        SetTermWith(term, {fmt::format("{}", arguments)...});
    }

    /// New arguments for the term that it has.
    template <class... Args>
    void SetArguments(const Args&... arguments)
    {
        SetTerm(_term, arguments...);
    }

    void SetTermWith(const Term& term, std::vector<std::string> arguments);
    const Term& GetTerm() const { return _term; }

    float FontSize() const { return _size; }
    void SetFontSize(float size);

    /// Shown in place of the colour until it is taken away. Controls use it for their disabled look.
    void SetOverrideColor(std::optional<Color> color) { _overrideColor = color; }

    /// Whether even the smallest size leaves the box or splits a word.
    bool Overflows() { return !LaidOut().Fits(); }

    /// The size that the text is drawn at, after shrinking.
    float ShownFontSize() { return LaidOut().FontSize(); }

private:
    /// A layout of the text, good for as long as the text and the box stay the same.
    struct CachedLayout {
        std::optional<Vec2> box;
        TextLayout layout;
    };

    void Awake() override;
    void Draw(DrawList& list, const Brush& brush) override;
    Color Tint() const override { return Color().WithAlpha(Alpha()); }
    std::optional<float> ContentSize(Axis axis) override;

    void TextChanged();
    void DropLayouts() const;
    const TextLayout& LaidOut() { return LayOut(_shown, Area().size); }
    const TextLayout& LayOut(CachedLayout& cache, Vec2 box);

    /// With a term, its translation into `_language`.
    mutable std::string _text;
    Term _term;
    float _size = 40.0F;
    float _minSize = 32.0F;
    bool _wrap = true;
    FontWeight _weight = FontWeight::Bold;
    TextAlign _align = TextAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    float _lineSpacing = TextFormat().lineSpacing;
    float _outlineWidth = 0.0F;
    Color _outlineColor = TextPaint().outlineColor;
    Vec2 _shadowOffset{0.0F};
    Color _shadowColor = TextPaint().shadowColor;

    std::vector<std::string> _arguments;
    std::optional<Color> _overrideColor;
    mutable std::string _language;
    mutable CachedLayout _shown;
    mutable std::array<CachedLayout, 2> _measured;
    bool _decidesLayout = false;

    ENGINE_FIELDS(Label, (Graphic), _text, _term, _size, _minSize, _wrap, _weight, _align, _verticalAlign, _lineSpacing,
                  _outlineWidth, _outlineColor, _shadowOffset, _shadowColor)
};

} // namespace Engine

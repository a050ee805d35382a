/*
 * Keeps a text with separate cached layouts for drawing and for measuring each axis. Changes of
 * text, term, font size or language go through `TextChanged`, which only invalidates; `Text` and
 * `LayOut` do the work when next asked. The object's layout is marked stale only if the text has
 * been measured since the last change.
 */
#include "engine/ui/label.hpp"

#include "engine/graphics/graphics.hpp"
#include "engine/graphics/text/typesetter.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/component_type.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_COMPONENT(Label);

const std::string& Label::Text() const
{
    if (_term) {
        const std::string& language = Runtime::Get<Localization>().Language().Value();
        // `TextChanged` clears `_language`, so new arguments get translated here even when the
        // language is the same.
        if (_language != language) {
            _language = language;
            _text = _term.TranslateWith(_arguments);
            DropLayouts();
        }
    }
    return _text;
}

void Label::SetText(std::string_view text)
{
    // A term has to go even if its translation equals the new text, or the label would keep
    // following the language.
    if (_term || _text != text) {
        _text = text;
        _term = {};
        TextChanged();
    }
}

void Label::SetTermWith(const Term& term, std::vector<std::string> arguments)
{
    if (!term) {
        SetText({});
    } else if (_term != term || _arguments != arguments) {
        _term = term;
        _arguments = std::move(arguments);
        TextChanged();
    }
}

void Label::SetFontSize(float size)
{
    if (std::exchange(_size, size) != size) {
        TextChanged();
    }
}

void Label::Awake()
{
    Runtime::Get<Localization>().Language().Changes().Subscribe([this](const auto&) { TextChanged(); }).AddTo(*this);
}

void Label::Draw(DrawList&, const Brush& brush)
{
    // The label's own color goes in opaque, because `Tint` carries its alpha.
    const TextPaint paint{_overrideColor.value_or(GetColor().WithAlpha(1.0F)), _outlineWidth, _outlineColor,
                          _shadowOffset, _shadowColor};
    Runtime::Get<Graphics>().DrawText(brush, LaidOut(), Area(), paint);
}

std::optional<float> Label::ContentSize(Axis axis)
{
    _decidesLayout = true;
    // A width is measured without limits, a height within the width already settled: 300 wide
    // gives a box of 300 by 0.
    const Vec2 box{axis == Vertical ? Area().size.x : 0.0F, 0.0F};
    // Rounded up, so that a box of this size is sure to hold the text.
    return std::ceil(LayOut(_measured[axis], box).Size()[axis]);
}

void Label::TextChanged()
{
    _language.clear();
    DropLayouts();
    if (std::exchange(_decidesLayout, false)) {
        Transform().MarkLayoutStale();
    }
}

void Label::DropLayouts() const
{
    // An empty box equals no real one, so the next `LayOut` typesets even for an unchanged size.
    _shown.box = _measured[Horizontal].box = _measured[Vertical].box = std::nullopt;
}

const TextLayout& Label::LayOut(CachedLayout& cache, Vec2 box)
{
    // This comes before the comparison, since translating may drop the very layout that is
    // compared.
    const std::string& text = Text();
    if (cache.box != box) {
        const auto limit = [](float length) { return length > 0.0F ? length : TextLayout::Unbounded; };
        // A size of 20 with a `_minSize` of 32 gives a minimum of 20, so the range is never
        // reversed.
        const TextFormat format{_size, std::min(_minSize, _size), _wrap, _weight, _align, _verticalAlign, _lineSpacing};
        cache = {box, Runtime::Get<Typesetter>().LayOut(text, format, {limit(box.x), limit(box.y)})};
    }
    return cache.layout;
}

} // namespace Engine

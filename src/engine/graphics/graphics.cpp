/*
 * Draws a frame in the loop's draw phase: the text painter and the list are reset, the painters
 * fill the list, and then the display is cleared and the list submitted. Texts go into the same
 * list, so they keep their place among the other shapes.
 */
#include "engine/graphics/graphics.hpp"

#include "engine/core/runtime.hpp"
#include "engine/core/time/frame_loop.hpp"
#include "engine/graphics/text/text_painter.hpp"

namespace Engine {

Graphics::Graphics(std::shared_ptr<IDisplay> display)
    : _display(std::move(display)),
      _list(*_display),
      _text(std::make_unique<TextPainter>(*_display)),
      _drawPhase(Runtime::Get<FrameLoop>().On(Phase::Draw, [this] { DrawFrame(); }))
{}

// Defined here because `std::unique_ptr` needs the complete `TextPainter` to delete it.
Graphics::~Graphics() = default;

void Graphics::DrawText(const Brush& brush, const TextLayout& text, const Rect& area, const TextPaint& paint)
{
    _text->Draw(_list, brush, text, area, paint);
}

void Graphics::DrawFrame()
{
    _text->BeginFrame();
    _list.Begin();
    _painters.ForEach([this](const auto& paint) { paint(_list); });
    _display->Clear(_background);
    _drawCalls = _list.Submit();
    ++_framesDrawn;
}

} // namespace Engine

#pragma once

#include "engine/core/listener_list.hpp"
#include "engine/graphics/draw_list.hpp"

#include <cstdint>

namespace Engine {

class TextLayout;
class TextPainter;
struct TextPaint;

/// The module that draws frames: it clears the display, lets every painter add to one draw list, and submits that.
class Graphics final {
public:
    explicit Graphics(std::shared_ptr<IDisplay> display);
    Graphics(const Graphics&) = delete;
    ~Graphics();

    IDisplay& Display() const { return *_display; }

    /// Painters are called in the order of subscription, and only in frames that are drawn.
    Subscription OnDraw(std::function<void(DrawList&)> painter) { return _painters.Add(std::move(painter)); }

    /// For painters: adds a text, aligned in the area, to the frame being drawn.
    void DrawText(const Brush& brush, const TextLayout& text, const Rect& area, const TextPaint& paint);

    /// What shows where nothing is drawn.
    void SetBackground(Color color) { _background = color; }

    /// Those of the last frame that was drawn.
    int DrawCalls() const { return _drawCalls; }

    /// For what a cover of this canvas order hides: the art it newly needs is loaded a page a frame rather than all in
    /// the first. None ends it.
    void SpreadLoadsBelow(std::optional<int> sortingOrder) { _list.SpreadLoadsBelow(sortingOrder); }
    /// Whether the last frame drawn left out something whose page it could not load yet.
    bool LeftOutArt() const { return _list.LeftOut(); }
    /// Frames may go undrawn, while minimised or in a run that is not watched.
    std::uint64_t FramesDrawn() const { return _framesDrawn; }

private:
    void DrawFrame();

    std::shared_ptr<IDisplay> _display;
    DrawList _list;
    std::unique_ptr<TextPainter> _text;
    ListenerList<std::function<void(DrawList&)>> _painters;
    Color _background{0, 0, 0, 1};
    int _drawCalls = 0;
    std::uint64_t _framesDrawn = 0;
    Subscription _drawPhase;
};

} // namespace Engine

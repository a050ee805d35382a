#pragma once

#include "engine/ports/display.hpp"

#include <limits>
#include <optional>

namespace Engine {

/// A rectangle of a texture and where it goes.
struct Quad {
    Rect area;
    Rect uv;
};

/// A corner of a textured shape.
struct Corner {
    Vec2 position;
    Vec2 uv;
};

/// How something is put on the display.
struct Brush {
    /// From the drawer's own space to display pixels.
    Affine transform{};
    /// Multiplies the picture.
    Color color{};
    BlendMode blend = BlendMode::Normal;
};

/// Collects a frame's shapes, back to front, and draws them in few calls. A shape joins an earlier batch of its texture
/// when nothing drawn since then overlaps it, so the picture is the same as if each had been drawn in turn. Clipping
/// cuts the shapes themselves and so never splits a batch.
class DrawList final {
public:
    explicit DrawList(IDisplay& display) : _display(display) {}

    IDisplay& Display() const { return _display; }

    /// The display pixels to a canvas unit, which decide at what resolution art is loaded.
    float CanvasScale() const { return _canvasScale; }
    void SetCanvasScale(float scale) { _canvasScale = scale; }

    /// While loads are spread below a canvas order, what is drawn beneath it loads one new page of art a frame at most,
    /// and what needs another is left out: a page can take several milliseconds, and a screen under a cover that
    /// nobody sees yet may need a few. What lies in front loads all it needs.
    void SpreadLoadsBelow(std::optional<int> sortingOrder) { _spreadBelow = sortingOrder; }
    /// The canvas order of what is drawn next, `Front` outside every canvas.
    void SetSortingOrder(int sortingOrder) { _sortingOrder = sortingOrder; }
    static constexpr int Front = std::numeric_limits<int>::max();
    /// Whether a drawer may load a page in this frame; it leaves its shape out otherwise.
    bool MayLoad();
    /// Whether a shape was left out of this frame, or of the last one once it is over, for want of its page.
    bool LeftOut() const { return _leftOut; }

    /// Forgets the last frame and clips to the display.
    void Begin();
    /// Draws what was collected, and returns the number of draw calls that took.
    int Submit();

    /// Until the matching `PopClip`, only what lies in these display pixels and in the enclosing clips is drawn.
    void PushClip(const Rect& pixels);
    void PopClip();
    /// Whether any of the area could show; a drawer may skip its work otherwise.
    bool Shows(const Brush& brush, const Rect& area) const;

    void AddQuads(const ITexture* texture, const Brush& brush, std::span<const Quad> quads);
    /// Triangles that fan out from the first corner.
    void AddFan(const ITexture* texture, const Brush& brush, std::span<const Corner> corners);

private:
    struct Bounds {
        Vec2 min;
        Vec2 max;

        static Bounds Of(std::span<const Corner> corners);
        bool Overlaps(const Bounds& other) const;
        bool Holds(const Bounds& other) const;
        Bounds Within(const Bounds& other) const;
    };

    struct Batch {
        const ITexture* texture = nullptr;
        BlendMode blend = BlendMode::Normal;
        std::vector<Vertex> vertices;
        std::vector<Bounds> shapes;
    };

    void AddTriangles(const ITexture* texture, const Brush& brush);
    Batch& BatchFor(const ITexture* texture, BlendMode blend, const Bounds& bounds);

    IDisplay& _display;
    float _canvasScale = 1;
    std::optional<int> _spreadBelow;
    int _sortingOrder = Front;
    bool _hasLoadedBelow = false;
    bool _leftOut = false;
    std::vector<Bounds> _clips;
    /// Only the first `_batchCount` belong to this frame; the rest keep their memory for the next.
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
    /// The shape being added, in pixels.
    std::vector<Corner> _triangles;
};

} // namespace Engine

#pragma once

#include "engine/core/math/color.hpp"
#include "engine/core/math/geometry.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Rows of RGBA bytes with straight alpha, top row first.
struct Bitmap {
    static constexpr int BytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::array<std::uint8_t, 4> color;
};

enum class BlendMode { Normal, Additive };

/// A picture that the display can draw with. It must not outlive its display.
class ITexture {
public:
    virtual ~ITexture() = default;

    /// Level 0 is the full resolution, and each further level has half that of the one before.
    virtual void Write(int level, PixelRect region, std::span<const std::uint8_t> pixels) = 0;
    /// The levels it keeps, from 0, which may be fewer than it was made with: writes to the others are dropped, and
    /// need not be made.
    virtual int Levels() const = 0;
};

/// The surface the game is drawn on. Everything here is in pixels, from the top left corner.
class IDisplay {
public:
    virtual ~IDisplay() = default;

    virtual Vec2 Size() const = 0;
    /// The part that no notch or rounded corner covers.
    virtual Rect SafeArea() const = 0;

    virtual std::unique_ptr<ITexture> CreateTexture(int width, int height, int levels) = 0;

    virtual void Clear(Color color) = 0;
    /// One draw call, of three vertices to a triangle. Without a texture the triangles are plain.
    virtual void DrawTriangles(const ITexture* texture, BlendMode blend, std::span<const Vertex> vertices) = 0;
    /// Saves what has been drawn since `Clear` as a PNG file.
    virtual void SaveScreenshot(const std::string& file) = 0;

    virtual void SetIcon(const Bitmap& icon) = 0;
    /// Vertical blanks to a frame; 0 leaves the pace to the target frame rate.
    virtual void SetVSyncCount(int count) = 0;
    /// 0 or less stands for the monitor's own rate.
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
};

} // namespace Engine

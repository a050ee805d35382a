#pragma once

#include "platform/sdl/offscreen_display.hpp"

#include <cmath>
#include <stdexcept>

namespace Bench {

/// The real renderer's textures, with nothing drawn from them. The triangles are copied, as the renderer does.
class DisplayWithoutRasteriser final : public Engine::IDisplay {
public:
    // The renderer starts now, as a window's does before the first frame.
    DisplayWithoutRasteriser(int width, int height) : _real(width, height) { _real.Clear({}); }

    /// How many times over the last frame's triangles cover the display.
    double Overdraw() const
    {
        double area = 0;
        for (std::size_t first = 0; first < _vertices.size(); first += 3) {
            const Engine::Vec2 a = _vertices[first + 1].position - _vertices[first].position;
            const Engine::Vec2 b = _vertices[first + 2].position - _vertices[first].position;
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return area / (Size().x * Size().y);
    }

    Engine::Vec2 Size() const override { return _real.Size(); }
    Engine::Rect SafeArea() const override { return _real.SafeArea(); }

    std::unique_ptr<Engine::ITexture> CreateTexture(int width, int height, int levels) override
    {
        return _real.CreateTexture(width, height, levels);
    }

    void Clear(Engine::Color) override { _vertices.clear(); }

    void DrawTriangles(const Engine::ITexture*, Engine::BlendMode, std::span<const Engine::Vertex> vertices) override
    {
        _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    }

    void SaveScreenshot(const std::string&) override { throw std::logic_error("this display has no picture"); }
    void SetIcon(const Engine::Bitmap&) override {}
    void SetVSyncCount(int) override {}
    void SetTargetFrameRate(int) override {}

private:
    Platform::OffscreenDisplay _real;
    std::vector<Engine::Vertex> _vertices;
};

} // namespace Bench

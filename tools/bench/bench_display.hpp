#pragma once

#include "platform/sdl/offscreen_display.hpp"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Bench {

/// The real renderer's textures. The triangles of each frame are copied, as the renderer does; whether they are also
/// rasterised is chosen, and the time that rasterising takes is kept apart from the game's own.
class BenchDisplay final : public Engine::IDisplay {
public:
    enum class Rasteriser { Skipped, Timed };

    // The renderer starts now, as a window's does before the first frame.
    BenchDisplay(int width, int height, Rasteriser rasteriser) : _real(width, height), _rasteriser(rasteriser)
    {
        _real.Clear({});
    }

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

    /// Rasterises what has been sent so far.
    void FinishDrawing()
    {
        Rasterise([this] { _real.FinishDrawing(); });
    }

    /// The milliseconds spent rasterising since the last call.
    double TakeRasterising() { return std::exchange(_rasterising, 0); }

    Engine::Vec2 Size() const override { return _real.Size(); }
    Engine::Rect SafeArea() const override { return _real.SafeArea(); }

    std::unique_ptr<Engine::ITexture> CreateTexture(int width, int height, int levels) override
    {
        return _real.CreateTexture(width, height, levels);
    }

    void Clear(Engine::Color color) override
    {
        _vertices.clear();
        Rasterise([&] { _real.Clear(color); });
    }

    void DrawTriangles(const Engine::ITexture* texture, Engine::BlendMode blend,
                       std::span<const Engine::Vertex> vertices) override
    {
        _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
        Rasterise([&] { _real.DrawTriangles(texture, blend, vertices); });
    }

    void SaveScreenshot(const std::string&) override { throw std::logic_error("this display has no picture"); }
    void SetIcon(const Engine::Bitmap&) override {}
    void SetVSyncCount(int) override {}
    void SetTargetFrameRate(int) override {}

private:
    template <class Work>
    void Rasterise(Work work)
    {
        if (_rasteriser == Rasteriser::Timed) {
            const auto start = std::chrono::steady_clock::now();
            work();
            _rasterising += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
    }

    Platform::OffscreenDisplay _real;
    Rasteriser _rasteriser;
    std::vector<Engine::Vertex> _vertices;
    double _rasterising = 0;
};

} // namespace Bench

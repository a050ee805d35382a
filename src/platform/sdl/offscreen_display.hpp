#pragma once

#include "platform/sdl/sdl_window.hpp"

namespace Platform {

/// The real renderer with no desktop, for tests and tools. It starts only when something is first drawn, so a run that
/// draws nothing pays nothing for it.
class OffscreenDisplay final : public Engine::IDisplay {
public:
    OffscreenDisplay(int width, int height) : _width(width), _height(height) {}

    Engine::Vec2 Size() const override { return {_width, _height}; }
    Engine::Rect SafeArea() const override { return {{0, 0}, Size()}; }
    std::unique_ptr<Engine::ITexture> CreateTexture(int width, int height, int levels) override;
    void Clear(Engine::Color color) override;
    void DrawTriangles(const Engine::ITexture* texture, Engine::BlendMode blend,
                       std::span<const Engine::Vertex> vertices) override;
    void SaveScreenshot(const std::string& file) override;

    /// Rasterises what has been sent so far, which a renderer may otherwise put off.
    void FinishDrawing() { Window().FinishDrawing(); }

    // With no desktop there is nowhere to show an icon and no monitor to keep pace with.
    void SetIcon(const Engine::Bitmap&) override {}
    void SetVSyncCount(int) override {}
    void SetTargetFrameRate(int) override {}

private:
    SdlWindow& Window();

    int _width;
    int _height;
    std::unique_ptr<SdlWindow> _window;
};

} // namespace Platform

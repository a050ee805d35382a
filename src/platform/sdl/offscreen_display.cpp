#include "platform/sdl/offscreen_display.hpp"

namespace Platform {

std::unique_ptr<Engine::ITexture> OffscreenDisplay::CreateTexture(int width, int height, int levels)
{
    // Frames are never presented here, and until they are drawn the driver keeps every texture that they used.
    Window().FinishDrawing();
    return Window().CreateTexture(width, height, levels);
}

void OffscreenDisplay::Clear(Engine::Color color)
{
    Window().Clear(color);
}

void OffscreenDisplay::DrawTriangles(const Engine::ITexture* texture, Engine::BlendMode blend,
                                     std::span<const Engine::Vertex> vertices)
{
    Window().DrawTriangles(texture, blend, vertices);
}

void OffscreenDisplay::SaveScreenshot(const std::string& file)
{
    Window().SaveScreenshot(file);
}

SdlWindow& OffscreenDisplay::Window()
{
    if (!_window) {
        _window = SdlWindow::Offscreen(_width, _height);
    }
    return *_window;
}

} // namespace Platform

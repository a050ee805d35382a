#pragma once

#include "engine/ports/display.hpp"
#include "platform/sdl/sdl_support.hpp"

#include <chrono>

namespace Platform {

/// The display as a window of SDL's.
class SdlWindow final : public Engine::IDisplay {
public:
    /// A resizable portrait window that fits the desktop. Throws when there is no desktop.
    static std::unique_ptr<SdlWindow> OnDesktop(const std::string& title);
    /// A window that needs no desktop and is seen only in screenshots.
    static std::unique_ptr<SdlWindow> Offscreen(int width, int height);

    /// Shows the frame, and waits until it is time for the next.
    void Present();

    /// Waits until all that was asked for has been drawn.
    void FinishDrawing();
    /// Display pixels to a unit of the desktop's coordinates.
    float PixelDensity() const;
    /// Whether the processor does the work of a graphics card.
    bool IsRasterisedInSoftware() const;

    Engine::Vec2 Size() const override;
    Engine::Rect SafeArea() const override { return {{0, 0}, Size()}; }
    std::unique_ptr<Engine::ITexture> CreateTexture(int width, int height, int levels) override;
    void Clear(Engine::Color color) override;
    void DrawTriangles(const Engine::ITexture* texture, Engine::BlendMode blend,
                       std::span<const Engine::Vertex> vertices) override;
    void SaveScreenshot(const std::string& file) override;
    void SetIcon(const Engine::Bitmap& icon) override;
    void SetVSyncCount(int count) override;
    void SetTargetFrameRate(int framesPerSecond) override { _targetFrameRate = framesPerSecond; }

private:
    explicit SdlWindow(const char* drivers) : _video(drivers) {}

    void Open(const std::string& title, int width, int height, std::uint32_t flags);
    std::chrono::duration<double> ShortestFrame() const;

    SdlVideo _video;
    SdlPtr<SDL_Window> _window;
    SdlPtr<SDL_Renderer> _renderer;
    int _vSyncCount = 0;
    int _targetFrameRate = 0;
    std::chrono::steady_clock::time_point _frameDue;
};

} // namespace Platform

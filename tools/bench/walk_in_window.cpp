#include "bench/scripts.hpp"
#include "platform/audio/openal_sound.hpp"
#include "platform/heap_reserve.hpp"
#include "platform/log_output.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "playtest/driver.hpp"

#include <cstdlib>
#include <iostream>
#include <string>

// The game in a window on the desktop, with its sound, played through every screen as fast as the frames are drawn:
// what the game's memory comes to once it has seen them all. Every fourth frame is drawn, which shows each screen as
// it does in play, without the time of rasterising the rest.
//     walk_in_window [ROOMS]
namespace {

/// The window, presented after every frame with no wait between them.
class UnpacedWindow final : public Engine::IDisplay {
public:
    explicit UnpacedWindow(std::shared_ptr<Platform::SdlWindow> window) : _window(std::move(window)) {}

    void Present() { _window->Present(); }

    Engine::Vec2 Size() const override { return _window->Size(); }
    Engine::Rect SafeArea() const override { return _window->SafeArea(); }
    std::unique_ptr<Engine::ITexture> CreateTexture(int width, int height, int levels) override
    {
        return _window->CreateTexture(width, height, levels);
    }
    void Clear(Engine::Color color) override { _window->Clear(color); }
    void DrawTriangles(const Engine::ITexture* texture, Engine::BlendMode blend,
                       std::span<const Engine::Vertex> vertices) override
    {
        _window->DrawTriangles(texture, blend, vertices);
    }
    void SaveScreenshot(const std::string& file) override { _window->SaveScreenshot(file); }
    void SetIcon(const Engine::Bitmap& icon) override { _window->SetIcon(icon); }
    void SetVSyncCount(int) override {}
    void SetTargetFrameRate(int) override {}

private:
    std::shared_ptr<Platform::SdlWindow> _window;
};

void Walk(int rooms)
{
    const std::shared_ptr<Platform::SdlWindow> window = Platform::SdlWindow::OnDesktop("Rerudar");
    const auto heapReserve =
        window->IsRasterisedInSoftware() ? Platform::ReserveHeapForTextures(window->Size()) : std::future<void>();
    constexpr int FramesPerDrawing = 4;

    const auto display = std::make_shared<UnpacedWindow>(window);
    Playtest::Driver driver({.display = display, .sound = Platform::OpenAlSound::Open()});
    int frames = 0;
    const Engine::Subscription drawing = driver.OnFrameEnded().Subscribe([&] {
        if (++frames % FramesPerDrawing == 0) {
            driver.Draw();
            display->Present();
        }
    });
    Bench::SaveFurnishedStreet(driver, rooms);
    Bench::Play(driver, Bench::EveryScreen(rooms));
    driver.Quit();
}

} // namespace

int main(int count, char** words)
{
    const Engine::Subscription log = Platform::LogToStandardError();
    try {
        Walk(count > 1 ? std::stoi(words[1]) : Bench::StreetRooms);
        std::cerr << "Every screen has been seen\n";
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

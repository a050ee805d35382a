/*
 * Opens a window with a renderer and draws the engine's triangles, clears and screenshots through
 * it. Both factories construct the object first, which starts SDL's video, and then call Open, on
 * whose window and renderer the other methods depend. A frame is drawn with Clear and
 * DrawTriangles and ends with Present, which also paces the loop by the vertical sync count or the
 * target frame rate. Sizes are in the renderer's pixels, which can be finer than the desktop's
 * units.
 */
#include "platform/sdl/sdl_window.hpp"

#include "platform/sdl/sdl_texture.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <thread>

namespace Platform {
namespace {

constexpr int AspectWidth = 9;
constexpr int AspectHeight = 16;
constexpr int SmallestHeight = 320;
constexpr int LargestHeight = 1920;
/// Leaves room for the title bar.
constexpr double ShareOfDesktop = 0.9;
constexpr int UsualRefreshRate = 60;
/// With vertical sync the wait only guards against drivers that ignore it, so it ends before the blank.
constexpr double VSyncSlack = 0.95;

/// Left to itself on Linux, SDL falls back to drivers that show nothing.
const char* DesktopDrivers()
{
#ifdef __linux__
    // SDL tries the names from left to right, so a Wayland desktop gets X11 first and Wayland
    // itself only if that fails.
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
#else
    return "";
#endif
}

int WidthFor(int height)
{
    return height * AspectWidth / AspectHeight;
}

// The largest 9:16 height that fits both ways, rounded down to a multiple of 16 so that WidthFor
// divides without a remainder. A usable area of 1920 by 1040 gives 1040 * 0.9 = 936, rounded to
// 928, and so a width of 522. If the bounds stay zero, the clamp gives the smallest height.
int HeightThatFitsDesktop()
{
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const double room = std::min(desktop.h, desktop.w * AspectHeight / AspectWidth) * ShareOfDesktop;
    return std::clamp(static_cast<int>(room) / AspectHeight * AspectHeight, SmallestHeight, LargestHeight);
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::OnDesktop(const std::string& title)
{
    // SDL's defaults suit a full screen. A window that stays open for hours leaves the desktop as it is.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The constructor is private, which rules out std::make_unique. It starts video, so hints that
    // are read at the start must be set above.
    std::unique_ptr<SdlWindow> window(new SdlWindow(DesktopDrivers()));
    const int height = HeightThatFitsDesktop();
    window->Open(title, WidthFor(height), height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // This needs the renderer, so it has to follow Open.
    window->SetVSyncCount(1);
    SDL_SetWindowMinimumSize(window->_window.get(), WidthFor(SmallestHeight), SmallestHeight);
    SDL_ShowWindow(window->_window.get());
    return window;
}

std::unique_ptr<SdlWindow> SdlWindow::Offscreen(int width, int height)
{
    // A test that is told to stop should stop, and not queue an event that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::unique_ptr<SdlWindow> window(new SdlWindow("offscreen"));
    window->Open("", width, height, 0);
    return window;
}

void SdlWindow::Open(const std::string& title, int width, int height, std::uint32_t flags)
{
    // Hidden at first, because the renderer may have to make the window anew.
    _window = Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   flags | SDL_WINDOW_HIDDEN),
                  "The window could not be opened");
    _renderer = Own(SDL_CreateRenderer(_window.get(), -1, 0), "Nothing here can draw the window");
}

// The next frame is due one frame length after the last due time, or now if that has passed. With
// 16 ms frames and the last due at 100, a call at 110 sleeps until 116, while a call at 130 does
// not sleep and counts on from 130, so lost time is not made up by a burst of short frames.
void SdlWindow::Present()
{
    SDL_RenderPresent(_renderer.get());
    const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(ShortestFrame());
    _frameDue = std::max(_frameDue + frame, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(_frameDue);
}

// SDL has no call for this, but reading a pixel must wait for the same.
void SdlWindow::FinishDrawing()
{
    const SDL_Rect corner{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(_renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

// With a sync count of 1 at 60 Hz this is 0.95 / 60, about 15.8 ms, and with 2 about 31.7 ms.
// Without sync, a target of 30 gives 33.3 ms, and no target gives the refresh rate. The mode is
// read anew each time, so a window moved to another monitor follows that one's rate.
std::chrono::duration<double> SdlWindow::ShortestFrame() const
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    // SDL reports 0 for a rate it does not know, which would otherwise be a division by zero.
    const int refreshRate = mode.refresh_rate > 0 ? mode.refresh_rate : UsualRefreshRate;
    if (_vSyncCount > 0) {
        return std::chrono::duration<double>(VSyncSlack * _vSyncCount / refreshRate);
    }
    return std::chrono::duration<double>(1.0 / (_targetFrameRate > 0 ? _targetFrameRate : refreshRate));
}

float SdlWindow::PixelDensity() const
{
    int width = 0;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    // A window 522 units wide with 1044 pixels has a density of 2. The lower bound of 1 guards the
    // division.
    return Size().x / static_cast<float>(std::max(width, 1));
}

bool SdlWindow::IsRasterisedInSoftware() const
{
    // Without an OpenGL context the renderer's own flag decides. With one the flag says nothing
    // about the driver beneath, so its name is compared with that of Mesa's software rasteriser.
    if (!SDL_GL_GetCurrentContext()) {
        SDL_RendererInfo info{};
        return SDL_GetRendererInfo(_renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = reinterpret_cast<const char*>(getString(GL_RENDERER));
    return name && std::string_view(name).starts_with("llvmpipe");
}

Engine::Vec2 SdlWindow::Size() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return {width, height};
}

std::unique_ptr<Engine::ITexture> SdlWindow::CreateTexture(int width, int height, int levels)
{
    return std::make_unique<SdlTexture>(*_renderer, width, height, levels);
}

void SdlWindow::Clear(Engine::Color color)
{
    // Clamping comes first, because a value above 1 would wrap round in a byte. 0.5 becomes 127.5
    // and rounds to 128.
    const auto byte = [](float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255)); };
    SDL_SetRenderDrawColor(_renderer.get(), byte(color.r), byte(color.g), byte(color.b), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer.get());
}

void SdlWindow::DrawTriangles(const Engine::ITexture* texture, Engine::BlendMode blend,
                              std::span<const Engine::Vertex> vertices)
{
    if (vertices.empty()) {
        return;
    }
    const SDL_BlendMode mode = blend == Engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // The cast holds only for textures made by this class's CreateTexture.
    SDL_Texture* handle = texture ? static_cast<const SdlTexture*>(texture)->Handle() : nullptr;
    if (handle) {
        SDL_SetTextureBlendMode(handle, mode);
    } else {
        // Without a texture, SDL takes the blend mode from the renderer.
        SDL_SetRenderDrawBlendMode(_renderer.get(), mode);
    }
    const Engine::Vertex& first = vertices.front();
    constexpr int stride = sizeof(Engine::Vertex);
    // SDL reads positions, colours and coordinates straight from the vertex array, stepping by a
    // whole Vertex. There are no indices, so each three vertices in a row make a triangle and the
    // count must be a multiple of three.
    SDL_RenderGeometryRaw(_renderer.get(), handle, &first.position.x, stride,
                          reinterpret_cast<const SDL_Color*>(first.color.data()), stride, &first.uv.x, stride,
                          static_cast<int>(vertices.size()), nullptr, 0, 0);
}

void SdlWindow::SaveScreenshot(const std::string& file)
{
    const glm::ivec2 size = Size();
    const std::string failure = "The screenshot " + file + " could not be saved";
    const auto picture = Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, SDL_PIXELFORMAT_RGB24), failure);
    // SDL does not promise the frame's contents after presenting, so a screenshot belongs before
    // Present.
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, picture->format->format, picture->pixels, picture->pitch) != 0 ||
        IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        ThrowSdlError(failure);
    }
}

void SdlWindow::SetIcon(const Engine::Bitmap& icon)
{
    // The surface only borrows the bitmap's pixels, hence the cast; SDL copies them for the
    // window, so both may go afterwards.
    const auto surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width, icon.height,
                                               0, icon.width * Engine::Bitmap::BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
            "The window's icon could not be made");
    SDL_SetWindowIcon(_window.get(), surface.get());
}

void SdlWindow::SetVSyncCount(int count)
{
    _vSyncCount = count;
    // SDL is only told on or off here. A count above 1 is kept by the wait in Present.
    SDL_RenderSetVSync(_renderer.get(), count > 0 ? 1 : 0);
}

} // namespace Platform

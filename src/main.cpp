#include "engine/application.hpp"
#include "engine/core/log.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/scene/scene_manager.hpp"
#include "platform/adverts/house_adverts.hpp"
#include "platform/audio/openal_sound.hpp"
#include "platform/environment.hpp"
#include "platform/heap_reserve.hpp"
#include "platform/log_output.hpp"
#include "platform/main_loop.hpp"
#include "platform/net/curl_http.hpp"
#include "platform/sdl/sdl_device.hpp"
#include "platform/sdl/sdl_glyph_rasteriser.hpp"
#include "platform/sdl/sdl_input.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/storage/file_analytics.hpp"
#include "platform/storage/local_game_services.hpp"
#include "platform/storage/sqlite_preferences.hpp"
#include "platform/system_clock.hpp"

#include <cstdlib>
#include <future>
#include <random>

namespace {

constexpr const char* Title = "Rerudar";

void Play(const std::shared_ptr<Engine::IDevice>& device)
{
    // First of all, so that a second copy of the game is refused before it shows a window.
    const auto preferences = std::make_shared<Platform::SqlitePreferences>(Platform::DataFolder());
    // The sound device takes a good part of the window's time to open, and opens beside it. Meanwhile what is written
    // to standard error goes to the log file alone, since the device's drivers are kept from writing there.
    auto opening = std::async(std::launch::async, &Platform::OpenAlSound::OpenQuietly);
    const std::shared_ptr window = Platform::SdlWindow::OnDesktop(Title);
    std::shared_ptr<Engine::ISound> sound = opening.get();
    if (!sound) {
        Platform::OpenAlSound::WarnOfSilence();
    }
    const auto heapReserve =
        window->IsRasterisedInSoftware() ? Platform::ReserveHeapForTextures(window->Size()) : std::future<void>();
    const auto clock = std::make_shared<Platform::SystemClock>();
    const Engine::Ports ports{
        .clock = clock,
        .preferences = preferences,
        .gameServices = std::make_shared<Platform::LocalGameServices>(Platform::CloudFolder(), Platform::PlayerName()),
        .device = device,
        .analytics = std::make_shared<Platform::FileAnalytics>(Platform::DataFolder() + "/analytics.jsonl", clock),
        .adverts = std::make_shared<Platform::HouseAdverts>(),
        .http = std::make_shared<Platform::CurlHttp>(),
        .sound = sound,
        .display = window,
        .glyphs = std::make_shared<Platform::SdlGlyphRasteriser>(),
        .input = std::make_shared<Platform::SdlInput>(*window),
    };
    const Engine::ApplicationSettings settings{
        .contentFolders = {Platform::ContentFolder()},
        .seed = std::random_device()(),
        .systemLanguage = Platform::SystemLanguage(),
        .remote = {.catalogs = {{"wardrobe", Platform::WardrobeCatalog()}}, .dataFolder = Platform::DataFolder()},
    };

    Engine::Application application(ports, settings);
    const Engine::Subscription handBack =
        Platform::HandBackFreedHeap(Engine::Runtime::Get<Engine::SceneManager>(), *window);
    // The scene takes longer to load than the window took to open: the window shows its background meanwhile.
    Platform::RunMainLoop(application, *window, [&] {
        window->SetIcon(Engine::Sprite::Load("brand/window_icon").ReadPixels());
        Engine::Runtime::Get<Engine::SceneManager>().Load(Engine::SceneReference("scenes/bootstrap"));
    });
}

} // namespace

int main()
{
    const Engine::Subscription console = Platform::LogToStandardError();
    Engine::Subscription logFile;
    const auto device = std::make_shared<Platform::SdlDevice>();
    try {
        logFile = Platform::LogToFile(Platform::DataFolder() + "/rerudar.log");
        Play(device);
        return device->HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Engine::Log::Error("{}", error.what());
        device->ShowMessage(Title, std::string("The game could not start.\n\n") + error.what());
        return EXIT_FAILURE;
    }
}

#include "platform/heap_reserve.hpp"

#include "engine/ports/display.hpp"
#include "engine/scene/scene_manager.hpp"

#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Platform {
namespace {

/// A display this tall or less loads its art at half resolution.
constexpr float TallestForHalvedArt = 960;

} // namespace

#ifdef __GLIBC__

std::future<void> ReserveHeapForTextures(Engine::Vec2 displaySize)
{
    constexpr std::size_t MemoryPage = 4096;
    constexpr std::size_t MiB = 1 << 20;
    const std::size_t size = (displaySize.y <= TallestForHalvedArt ? 40 : 112) * MiB;

    // Large blocks come from the heap like any other, and what is freed stays there.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);

    // Allocated here, because each thread has a heap of its own.
    auto reserve = std::make_unique_for_overwrite<char[]>(size);
    return std::async(std::launch::async, [size, reserve = std::move(reserve)]() mutable {
        volatile char* bytes = reserve.get();
        for (std::size_t offset = 0; offset < size; offset += MemoryPage) {
            bytes[offset] = 0;
        }
        reserve.reset();
    });
}

Engine::Subscription HandBackFreedHeap(Engine::SceneManager& scenes, const Engine::IDisplay& display)
{
    return scenes.OnScenesDestroyed([&display] {
        if (display.Size().y <= TallestForHalvedArt) {
            malloc_trim(0);
        }
    });
}

#else

std::future<void> ReserveHeapForTextures(Engine::Vec2)
{
    return std::async(std::launch::deferred, [] {});
}

Engine::Subscription HandBackFreedHeap(Engine::SceneManager&, const Engine::IDisplay&)
{
    return {};
}

#endif

} // namespace Platform

#pragma once

#include "engine/core/math/geometry.hpp"
#include "engine/core/subscription.hpp"

#include <future>

namespace Engine {
class IDisplay;
class SceneManager;
} // namespace Engine

namespace Platform {

/// Makes room in the heap for the textures of a software rasteriser, which takes them from there.
///
/// Memory is slow the first time it is touched, above all in the virtual machines where such a rasteriser is common:
/// there an atlas page takes several frames' time to load into fresh memory, and a fraction of one into used memory. So
/// another thread touches enough for the art of any screen while the splash is up, and the heap keeps it from then on.
/// Nothing needs to wait for the result.
[[nodiscard]] std::future<void> ReserveHeapForTextures(Engine::Vec2 displaySize);

/// Once a scene has gone, hands what it freed back to the system, reserve included, while the display loads its art at
/// half resolution: the heap keeps whatever is freed, and the pages of a screen that has gone would otherwise count for
/// as long as the game runs. The trim takes under a millisecond, three at most, in the frame that destroyed the scene,
/// and the next screen's art then comes into fresh memory, a few milliseconds more. Art at full resolution is four
/// times as large, and would take several frames' time, so a taller display keeps what the heap holds. The display
/// must outlive the subscription.
[[nodiscard]] Engine::Subscription HandBackFreedHeap(Engine::SceneManager& scenes, const Engine::IDisplay& display);

} // namespace Platform

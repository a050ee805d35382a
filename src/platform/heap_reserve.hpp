#pragma once

#include "engine/core/math/geometry.hpp"

#include <future>

namespace Platform {

/// Makes room in the heap for the textures of a software rasteriser, which takes them from there.
///
/// Memory is slow the first time it is touched, above all in the virtual machines where such a rasteriser is common:
/// there an atlas page takes several frames' time to load into fresh memory, and a fraction of one into used memory. So
/// another thread touches enough for the art of any screen while the splash is up, and the heap keeps it from then on.
/// Nothing needs to wait for the result.
[[nodiscard]] std::future<void> ReserveHeapForTextures(Engine::Vec2 displaySize);

} // namespace Platform

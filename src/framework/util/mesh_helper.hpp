#pragma once

#include "engine/core/math/geometry.hpp"

#include <span>
#include <vector>

namespace Brindlework {

/// Triangles over vertex positions, with one texture coordinate per vertex.
struct Mesh {
    std::vector<Engine::Vec2> vertices;
    std::vector<Engine::Vec2> uv;
    std::vector<int> triangles;
};

namespace MeshHelper {

/// One mesh of all the triangles of these, in their order; each mesh's indices move past the vertices of those before
/// it. A mesh whose coordinates do not match its vertices, or whose triangles name a vertex it lacks, is a
/// `std::invalid_argument`.
Mesh CombineMeshes(std::span<const Mesh> meshes);

} // namespace MeshHelper
} // namespace Brindlework

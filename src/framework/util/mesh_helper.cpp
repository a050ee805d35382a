/*
 * Joins meshes by collecting the lists of each in order, shifting triangle indices past the
 * vertices already taken, and flattening the lists at the end. An empty span gives an empty mesh.
 */
#include "framework/util/mesh_helper.hpp"

#include "framework/util/list_helper.hpp"

#include <algorithm>
#include <stdexcept>

namespace Brindlework::MeshHelper {

Mesh CombineMeshes(std::span<const Mesh> meshes)
{
    std::vector<std::vector<Engine::Vec2>> vertices;
    std::vector<std::vector<Engine::Vec2>> uv;
    std::vector<std::vector<int>> triangles;
    int offset = 0;
    for (const Mesh& mesh : meshes) {
        const int count = static_cast<int>(mesh.vertices.size());
        if (mesh.uv.size() != mesh.vertices.size()) {
            throw std::invalid_argument("A mesh to combine needs one texture coordinate per vertex");
        }
        // Checked before the shift, as a bad index could afterwards point at another mesh's
        // vertex.
        if (std::ranges::any_of(mesh.triangles, [count](int index) { return index < 0 || index >= count; })) {
            throw std::invalid_argument("A mesh to combine has a triangle with a vertex it lacks");
        }
        vertices.push_back(mesh.vertices);
        uv.push_back(mesh.uv);
        std::vector<int>& moved = triangles.emplace_back(mesh.triangles);
        for (int& index : moved) {
            index += offset;
        }
        // Grows after the shift: following a mesh of 4 vertices, index 2 becomes 6.
        offset += count;
    }
    return {ListHelper::ConcatArrays(vertices), ListHelper::ConcatArrays(uv), ListHelper::ConcatArrays(triangles)};
}

} // namespace Brindlework::MeshHelper

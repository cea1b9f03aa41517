/*
 * Holds triangles and keeps their bounds and revision in step with every change. Methods that
 * replace or remove positions finish with `NoteChange`, which measures the bounds again.
 * Recalculating normals moves nothing, so it just advances the revision.
 */
#include "platform/render/geometry/Mesh.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace quietus {

Mesh::Mesh(Data data) : _data(std::move(data)) {
    NoteChange();
}

void Mesh::Clear() {
    _data.vertices.clear();
    _data.indices.clear();
    NoteChange();
}

void Mesh::SetTriangles(std::span<const Vec3> positions, std::span<const int> indices) {
    const auto isOutOfRange = [&](int index) { return index < 0 || index >= std::ssize(positions); };
    // Checked before anything is altered, so a throw leaves the old triangles in place.
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, isOutOfRange)) {
        throw std::invalid_argument("The triangles of mesh '" + _name + "' do not match its vertices");
    }
    _data.vertices.clear();
    for (const Vec3& position : positions) {
        // Normals stay at their default, straight up, until `RecalculateNormals` or `MakeFaceted`
        // is called.
        _data.vertices.push_back({.position = position});
    }
    _data.indices.assign(indices.begin(), indices.end());
    NoteChange();
}

void Mesh::RecalculateNormals() {
    auto& [vertices, indices] = _data;
    for (MeshVertex& vertex : vertices) {
        vertex.normal = Vec3(0.f);
    }
    for (size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 first = vertices[indices[i]].position;
        const Vec3 face =
            glm::cross(vertices[indices[i + 1]].position - first, vertices[indices[i + 2]].position - first);
        for (size_t corner = i; corner < i + 3; ++corner) {
            // The cross product is as long as twice the triangle's area, so larger faces weigh
            // more in a shared normal.
            vertices[indices[corner]].normal += face;
        }
    }
    for (MeshVertex& vertex : vertices) {
        const float length = glm::length(vertex.normal);
        // Vertices that no triangle uses, or whose faces cancel out, have no direction and fall
        // back to the default.
        vertex.normal = length > 0.f ? vertex.normal / length : MeshVertex().normal;
    }
    _revision.Advance();
}

void Mesh::MakeFaceted() {
    std::vector<MeshVertex> corners;
    corners.reserve(_data.indices.size());
    for (const uint32_t index : _data.indices) {
        corners.push_back(_data.vertices[index]);
    }
    _data.vertices = std::move(corners);
    // Each index now has its own vertex: a quad of 4 vertices and 6 indices ends with 6 vertices,
    // numbered 0 to 5. Unshared corners then receive the normal of their one face.
    std::iota(_data.indices.begin(), _data.indices.end(), 0u);
    RecalculateNormals();
}

void Mesh::NoteChange() {
    // Starts at the first vertex, so that the bounds do not take in the origin needlessly.
    _bounds = _data.vertices.empty() ? Bounds() : Bounds::FromCenter(_data.vertices[0].position, Vec3(0.f));
    for (const MeshVertex& vertex : _data.vertices) {
        _bounds = _bounds.Including(vertex.position);
    }
    _revision.Advance();
}

} // namespace quietus

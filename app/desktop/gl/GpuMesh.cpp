/*
 * Uploads a mesh into static GL buffers and draws many copies of it in one call. The constructor
 * records the per-vertex layout in the vertex array and marks the other attributes as per
 * instance; each draw then points those at the caller's instance buffer. Creation, drawing and
 * destruction need a current GL context.
 */
#include "app/desktop/gl/GpuMesh.h"

#include "engine/render/ViewVolume.h"

#include <cstddef>

namespace app::gl {

GpuMesh::GpuMesh(const engine::Mesh& mesh, bool closed)
    : count_(static_cast<GLsizei>(mesh.indices.size())), bounds_(engine::meshBounds(mesh)), closed_(closed) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(engine::MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // The vertex array remembers this binding, so it must be bound by now; drawInstanced relies on
    // it for its indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(engine::MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(engine::MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(engine::MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(engine::MeshVertex, uv)));
    // Per-copy attributes advance once per instance; where they are read from is set at each draw.
    for (GLuint location = 3; location <= 14; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    // Unbound so that a later index buffer binding cannot alter this mesh.
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(1, &ebo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::drawInstanced(GLuint instances, std::size_t offset, GLsizei count) const {
    glBindVertexArray(vao_);
    // glVertexAttribPointer captures the buffer bound at that moment, so this comes before the
    // attribute calls. Locations 0 to 2 keep the mesh's own buffer.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    auto attribute = [&](GLuint location, GLint size, std::size_t field) {
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset + field));
    };
    // An attribute holds at most four floats, so a matrix takes one location per column: model
    // column 2 goes to location 5, 32 bytes into the matrix.
    for (GLuint column = 0; column < 4; ++column)
        attribute(3 + column, 4, offsetof(MeshInstance, model) + column * 4 * sizeof(float));
    for (GLuint column = 0; column < 3; ++column)
        attribute(7 + column, 3, offsetof(MeshInstance, normalMatrix) + column * 3 * sizeof(float));
    attribute(10, 4, offsetof(MeshInstance, color));
    attribute(11, 3, offsetof(MeshInstance, textureOffset));
    attribute(12, 4, offsetof(MeshInstance, look));
    attribute(13, 3, offsetof(MeshInstance, emission));
    // Reads four floats from a three-float field, so `lamps` must stay directly behind `glow`.
    attribute(14, 4, offsetof(MeshInstance, glow)); // and the lamps
    glDrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr, count);
}

} // namespace app::gl

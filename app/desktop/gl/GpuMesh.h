#pragma once

#include "engine/physics/Bounds.h"
#include "engine/render/Mesh.h"

#include <cstddef>
#include <cstdint>
#include <epoxy/gl.h>

namespace app::gl {

// What each drawn copy of a mesh brings to the lit shader (attribute locations 3 to 14).
struct MeshInstance {
    float model[16];       // column-major model matrix
    float normalMatrix[9]; // column-major inverse transpose of its 3x3 part
    float color[4];
    float textureOffset[3]; // and the layer of its texture array
    float look[4];          // surface kind, metres per repeat, share of lit panes, seed
    float emission[3];      // light of its own
    float glow[3];          // light of its own while the town's lights are on (0 by day)
    float lamps;            // the frame's lamps that reach it (LampSet::code)
};

// A mesh uploaded to the GPU: vertex array, vertex buffer and index buffer.
class GpuMesh {
public:
    // `closed`: a solid without holes, whose back faces alone give its shadow.
    explicit GpuMesh(const engine::Mesh& mesh, bool closed = false);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // `count` copies in one call, their MeshInstance records read from `instances` from byte `offset` on.
    void drawInstanced(GLuint instances, std::size_t offset, GLsizei count) const;
    GLsizei indexCount() const { return count_; }
    // Triangles in `copies` copies.
    std::int64_t triangles(std::size_t copies) const { return count_ / 3 * static_cast<std::int64_t>(copies); }
    // The box round its vertices, in its own space.
    const engine::Bounds& bounds() const { return bounds_; }
    bool closed() const { return closed_; }

private:
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLsizei count_ = 0;
    engine::Bounds bounds_;
    bool closed_ = false;
};

} // namespace app::gl

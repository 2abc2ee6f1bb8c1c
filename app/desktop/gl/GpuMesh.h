#pragma once

#include "engine/render/Mesh.h"

#include <epoxy/gl.h>

namespace app::gl {

// A mesh uploaded to the GPU: vertex array, vertex buffer and index buffer.
class GpuMesh {
public:
    explicit GpuMesh(const engine::Mesh& mesh);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void draw() const;
    GLsizei indexCount() const { return count_; }

private:
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLsizei count_ = 0;
};

} // namespace app::gl

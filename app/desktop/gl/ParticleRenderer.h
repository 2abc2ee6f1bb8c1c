#pragma once

#include "app/desktop/gl/GlProgram.h"
#include "engine/core/Math.h"

#include <epoxy/gl.h>
#include <vector>

namespace engine {
class Camera;
class ParticleSystem;
class RenderSettings;
} // namespace engine

namespace app::gl {

// Draws the live particles of the scene's particle systems facing the camera (soft discs, streaks
// along their flight, spinning shards), over the
// world's surfaces and under its depth, without writing depth: alpha-blended systems farthest
// first, then the additive ones (flashes, fire), whose order does not matter. Every particle of a
// camera goes into one streamed buffer, drawn in at most two calls.
class ParticleRenderer {
public:
    ParticleRenderer() = default;
    ~ParticleRenderer();
    ParticleRenderer(const ParticleRenderer&) = delete;
    ParticleRenderer& operator=(const ParticleRenderer&) = delete;

    bool init();
    // Gathers the systems with something to show; once per frame, before the cameras draw.
    void collect();
    void draw(const engine::Camera& camera, const engine::Mat4& viewProjection, const engine::RenderSettings* settings);
    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        engine::Vec3 center;
        engine::Vec2 corner;
        float size;
        engine::Vec4 color;
        engine::Vec3 velocity;
        engine::Vec2 look; // kind, angle
    };
    struct Seen {
        const engine::ParticleSystem* system;
        float distance;
    };

    void append(const engine::ParticleSystem& system);
    void upload();

    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    GLsizeiptr bufferBytes_ = 0;
    std::vector<engine::ParticleSystem*> systems_;
    std::vector<Seen> seen_;
    std::vector<Vertex> vertices_;
    int drawCalls_ = 0;
};

} // namespace app::gl

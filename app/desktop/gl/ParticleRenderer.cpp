/*
 * Turns live particles into camera-facing squares, six vertices each, and streams them to the GPU
 * for each camera. collect() picks the frame's systems once; each draw() then filters them by the
 * camera's layers, sorts them, refills the shared vertex list and uploads it. Alpha-blended
 * systems fill the front of the list and additive ones the rest, so one split index serves both
 * calls. init() comes first, and the collected systems must stay alive until the last camera has
 * drawn.
 */
#include "app/desktop/gl/ParticleRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <cstddef>

namespace app::gl {

namespace {

// Two triangles covering the square from -1 to 1, written out in full because no index buffer is
// used.
constexpr engine::Vec2 kCorners[6] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};

// Layers outside 0..31 have no bit in the mask and are never seen; the range check also keeps the
// shift defined.
bool seenBy(const engine::ParticleSystem& system, const engine::Camera& camera) {
    const int layer = system.gameObject().layer();
    return layer >= 0 && layer < 32 && (camera.cullingMask & (1u << layer));
}

} // namespace

ParticleRenderer::~ParticleRenderer() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

// The buffers are made even when the program fails to build; draw() checks the program itself and
// then draws nothing.
bool ParticleRenderer::init() {
    const GlslDialect d = currentDialect();
    const bool ok = program_.build("particles", assembleShader(d, ShaderStage::Vertex, shaders::kParticleVertex),
                                   assembleShader(d, ShaderStage::Fragment, shaders::kParticleFragment));
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // The vertex array remembers the buffer bound at this moment, so vbo_ has to be bound first.
    // upload() later replaces that buffer's storage but not its name, so this setup holds. The
    // attribute numbers 0 to 5 must match the shader's inputs.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, center)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, size)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, velocity)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, look)));
    glBindVertexArray(0);
    return ok;
}

void ParticleRenderer::collect() {
    // Reset here and not in draw(), so the count adds up over all cameras of the frame.
    drawCalls_ = 0;
    systems_.clear();
    for (engine::ParticleSystem* s : engine::findObjectsOfType<engine::ParticleSystem>())
        if (s->enabled() && s->particleCount() > 0) systems_.push_back(s);
}

void ParticleRenderer::append(const engine::ParticleSystem& system) {
    const float kind = static_cast<float>(system.look);
    // Local-space particles fly in the object's axes; streaks want the world's.
    const engine::Quat toWorld = system.worldSpace ? engine::identityQuat() : system.transform().rotation();
    for (int i = 0, n = system.particleCount(); i < n; ++i) {
        const engine::ParticleSystem::Particle& p = system.particle(i);
        const engine::Vec3 center = system.worldPosition(p);
        const float size = system.currentSize(p);
        const engine::Vec4 color = system.currentColor(p);
        const engine::Vec3 velocity = toWorld * p.velocity;
        const engine::Vec2 look{kind, system.currentAngle(p)};
        // The six vertices differ only in their corner; the rest is repeated for each, so 100
        // particles take 600 vertices.
        for (engine::Vec2 corner : kCorners) vertices_.push_back({center, corner, size, color, velocity, look});
    }
}

void ParticleRenderer::upload() {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Growth at least doubles: with 1000 bytes held, a need of 1200 gives 2000 and a need of 5000
    // gives 5000.
    const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex));
    // Grow the buffer when needed and otherwise orphan it, so the driver never waits on last frame's draw.
    if (bytes > bufferBytes_) bufferBytes_ = std::max<GLsizeiptr>(bytes, bufferBytes_ * 2);
    glBufferData(GL_ARRAY_BUFFER, bufferBytes_, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
}

void ParticleRenderer::draw(const engine::Camera& camera, const engine::Mat4& viewProjection,
                            const engine::RenderSettings* settings) {
    if (systems_.empty() || !program_.valid()) return;
    // Sorting goes by the distance from the eye to each system's object, not to its single
    // particles, which keep their own order within a system.
    const engine::Vec3 eye = camera.transform().position();
    seen_.clear();
    for (const engine::ParticleSystem* s : systems_)
        if (seenBy(*s, camera)) seen_.push_back({s, glm::length(s->transform().position() - eye)});
    if (seen_.empty()) return;
    // Alpha-blended systems first and farthest first; additive ones after, in any order.
    std::stable_sort(seen_.begin(), seen_.end(), [](const Seen& a, const Seen& b) {
        const bool aAdd = a.system->blend == engine::ParticleSystem::Blend::Additive;
        const bool bAdd = b.system->blend == engine::ParticleSystem::Blend::Additive;
        // Additive systems compare equal to each other, which keeps the ordering valid and leaves
        // them as collected.
        if (aAdd != bAdd) return !aAdd;
        return !aAdd && a.distance > b.distance;
    });
    vertices_.clear();
    std::size_t alphaVertices = 0;
    for (const Seen& s : seen_) {
        append(*s.system);
        // Ends up as the length of the alpha-blended part, since those systems sort first. With 15
        // alpha-blended particles and 20 additive ones it is 90 of 210 vertices, and the second
        // call draws 120 from 90 on.
        if (s.system->blend != engine::ParticleSystem::Blend::Additive) alphaVertices = vertices_.size();
    }
    if (vertices_.empty()) return;
    upload();

    const bool fog = settings && settings->fog;
    program_.use();
    program_.set("uViewProjection", viewProjection);
    program_.set("uCameraRight", camera.transform().right());
    program_.set("uCameraUp", camera.transform().up());
    program_.set("uCameraPosition", eye);
    program_.set("uFogColor", fog ? settings->fogColor : engine::Vec3(0));
    // The third component is 1 with fog and 0 without.
    program_.set("uFog", fog ? engine::Vec3(settings->fogStartDistance, settings->fogEndDistance, 1.0f) : engine::Vec3(0));
    glBindVertexArray(vao_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Surfaces still hide particles through the depth test, but particles must not hide each other
    // or what is blended after them.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    if (alphaVertices > 0) {
        program_.set("uAdditive", 0);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(alphaVertices));
        ++drawCalls_;
    }
    if (vertices_.size() > alphaVertices) {
        program_.set("uAdditive", 1);
        // Adds to what is already there without dimming it, so the order of these draws does not
        // change the sum.
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(alphaVertices), static_cast<GLsizei>(vertices_.size() - alphaVertices));
        ++drawCalls_;
    }
    glDisable(GL_BLEND);
    // Must be back on before the next depth clear, because glClear obeys the depth mask.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

} // namespace app::gl

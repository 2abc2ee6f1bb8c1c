/*
 * Fits an orthographic box round the near part of the view, as seen along the sunlight, and keeps
 * two depth maps for it: one of the still casters, and one where the moving ones are drawn over a
 * copy of them. ensure comes first, as fit rounds the box to the map's texels. When fit returns
 * true the still map no longer matches the box, and the still casters must be drawn again after
 * beginStill. beginMoving then prepares the second map, and sampled_ names whichever map was begun
 * last.
 */
#include "app/desktop/gl/ShadowMap.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace app::gl {

namespace {
// Casters behind the view (a roof between the sun and the street) are caught this far toward it.
constexpr float kCasterReach = 250.0f;
// How much wider than needed a fitted box is, and its depth range longer, so that the view can
// turn a little before the still casters are drawn again.
constexpr float kRoom = 1.25f;
constexpr float kDepthRoom = 20.0f;

// Turns without moving, so one direction gives the same light space every frame and two boxes can
// be compared by their numbers.
engine::Mat4 lightView(engine::Vec3 direction) {
    const engine::Vec3 d = glm::normalize(direction);
    // lookAt breaks down when up runs along the view, as it would with the sun overhead.
    const engine::Vec3 up = std::abs(d.y) > 0.99f ? engine::Vec3(0, 0, 1) : engine::Vec3(0, 1, 0);
    return glm::lookAt(engine::Vec3(0), d, up);
}

GLuint depthTexture(int size) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A sampler2DShadow needs the compare mode: it yields 1 where the point is no deeper than the
    // stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    return id;
}

GLuint depthFramebuffer(GLuint texture) {
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    const GLenum none = GL_NONE;
    // Desktop GL can call a framebuffer incomplete if it draws to a colour attachment it lacks.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    return fbo;
}

} // namespace

engine::Mat4 SunBox::matrix() const {
    const float half = side * 0.5f;
    // Looking down -z in light space.
    return glm::ortho(centre.x - half, centre.x + half, centre.y - half, centre.y + half, nearZ, farZ) * lightView(direction);
}

SunBox neededSunBox(const engine::Camera& camera, engine::Vec3 direction, float reach) {
    // The corners of the view out to the reach, in world space.
    const engine::Mat4 inverseView = glm::inverse(camera.viewMatrix());
    const float tanY = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float tanX = tanY * camera.aspect();
    const float nearZ = camera.nearClipPlane, farZ = std::min(reach, camera.farClipPlane);
    const engine::Mat4 light = lightView(direction);
    engine::Vec3 lo(1e30f), hi(-1e30f);
    for (float z : {nearZ, farZ})
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f}) {
                const engine::Vec4 corner = inverseView * engine::Vec4(sx * tanX * z, sy * tanY * z, -z, 1.0f);
                const engine::Vec3 p = engine::Vec3(light * corner);
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
    SunBox box;
    box.direction = glm::normalize(direction);
    box.centre = (engine::Vec2(lo) + engine::Vec2(hi)) * 0.5f;
    box.side = std::max(hi.x - lo.x, hi.y - lo.y);
    // Near is the largest z plus the casters' reach.
    box.nearZ = -hi.z - kCasterReach;
    // Distances run down -z, so the signs flip: corners from z -80 to -10 give near 10 - 250 =
    // -240 and far 81.
    box.farZ = -lo.z + 1.0f;
    return box;
}

bool sunBoxServes(const SunBox& have, const SunBox& need) {
    // A side of zero marks a box not yet fitted; the dot product allows a turn of about a quarter
    // of a degree.
    if (have.side <= 0.0f || glm::dot(have.direction, need.direction) < 0.99999f) return false;
    const float h = have.side * 0.5f, n = need.side * 0.5f;
    const engine::Vec2 lo = need.centre - n, hi = need.centre + n;
    const bool holds = lo.x >= have.centre.x - h && lo.y >= have.centre.y - h && hi.x <= have.centre.x + h &&
                       hi.y <= have.centre.y + h && have.nearZ <= need.nearZ && have.farZ >= need.farZ;
    // A box over twice the needed side spreads its texels too thin and is refused.
    return holds && need.side * 2.0f >= have.side;
}

SunBox roomySunBox(const SunBox& need, int texels) {
    SunBox box = need;
    // Whole steps of 8 m hold the texel size steady: 50 m needs 62.5 and gets 64.
    box.side = std::ceil(need.side * kRoom / 8.0f) * 8.0f;
    const float texel = box.side / static_cast<float>(std::max(texels, 1));
    // Whole texel steps keep still shadow edges from crawling when the box moves.
    box.centre = glm::floor(need.centre / texel) * texel;
    box.nearZ = need.nearZ - kDepthRoom;
    box.farZ = need.farZ + kDepthRoom;
    return box;
}

ShadowMap::~ShadowMap() { release(); }

void ShadowMap::release() {
    GLuint fbos[] = {stillFbo_, movingFbo_};
    GLuint textures[] = {still_, moving_};
    glDeleteFramebuffers(2, fbos);
    glDeleteTextures(2, textures);
    stillFbo_ = movingFbo_ = still_ = moving_ = sampled_ = 0;
    size_ = 0;
    // New textures hold no casters, so the next fit has to return true.
    fitted_ = false;
}

void ShadowMap::ensure(int size) {
    if (size == size_) return;
    release();
    if (size <= 0) return;
    size_ = size;
    still_ = depthTexture(size);
    moving_ = depthTexture(size);
    stillFbo_ = depthFramebuffer(still_);
    // Checked now, because making the second framebuffer binds that one instead.
    const bool stillOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    movingFbo_ = depthFramebuffer(moving_);
    if (!stillOk || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        engine::log::error("shadow map {}x{} is incomplete; drawing without shadows", size, size);
        release();
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    sampled_ = still_;
}

bool ShadowMap::fit(const engine::Camera& camera, engine::Vec3 direction, float reach) {
    const SunBox need = neededSunBox(camera, direction, reach);
    if (fitted_ && sunBoxServes(box_, need)) return false;
    box_ = roomySunBox(need, size_);
    fitted_ = true;
    return true;
}

void ShadowMap::beginStill() {
    glBindFramebuffer(GL_FRAMEBUFFER, stillFbo_);
    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    sampled_ = still_;
    // The moving map still holds the old casters, so the next beginMoving copies the whole map.
    movingCopied_ = false;
}

void ShadowMap::beginMoving(const TexelRect& area) {
    // Copying the whole map is a 16 MB move at 2048 texels, on the thread that draws.
    const TexelRect copy = movingCopied_ ? movingDrawn_.joined(area) : TexelRect{0, 0, size_, size_};
    // A blit obeys the scissor, and the one left on by the last call would cut the copy short.
    glDisable(GL_SCISSOR_TEST);
    if (!copy.empty()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, movingFbo_);
        glBlitFramebuffer(copy.x0, copy.y0, copy.x1, copy.y1, copy.x0, copy.y0, copy.x1, copy.y1, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
    }
    movingCopied_ = true;
    movingDrawn_ = area;
    glBindFramebuffer(GL_FRAMEBUFFER, movingFbo_);
    glViewport(0, 0, size_, size_);
    glEnable(GL_SCISSOR_TEST);
    // Movers must stay inside this area, as the next copy mends only it and the new one. The test
    // is still on at return.
    glScissor(area.x0, area.y0, std::max(area.x1 - area.x0, 0), std::max(area.y1 - area.y0, 0));
    glDepthMask(GL_TRUE);
    sampled_ = moving_;
}

TexelRect TexelRect::joined(const TexelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

TexelRect texelsCovered(const engine::Mat4& matrix, engine::Vec3 lo, engine::Vec3 hi, int size) {
    engine::Vec2 a(1e30f), b(-1e30f);
    for (int i = 0; i < 8; ++i) {
        const engine::Vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        // There is no divide by w, so the matrix must be orthographic.
        const engine::Vec2 p = (engine::Vec2(matrix * engine::Vec4(corner, 1.0f)) * 0.5f + 0.5f) * static_cast<float>(size);
        a = glm::min(a, p);
        b = glm::max(b, p);
    }
    auto clamp = [&](float v) { return std::clamp(static_cast<int>(std::floor(v)), 0, size); };
    // Leaves two spare texels a side: a point at 10.5 gives 8 to 13, the end not included.
    return {clamp(a.x - 2.0f), clamp(a.y - 2.0f), clamp(b.x + 3.0f), clamp(b.y + 3.0f)};
}

// Maps -1..1 to 0..1 on all three axes, and goes on the left of the box's matrix.
engine::Mat4 shadowBias() {
    engine::Mat4 m(0.5f);
    m[3] = engine::Vec4(0.5f, 0.5f, 0.5f, 1.0f);
    return m;
}

} // namespace app::gl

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
} // namespace

ShadowMap::~ShadowMap() { release(); }

void ShadowMap::release() {
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &depth_);
    fbo_ = depth_ = 0;
    size_ = 0;
}

void ShadowMap::ensure(int size) {
    if (size == size_) return;
    release();
    if (size <= 0) return;
    size_ = size;
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        engine::log::error("shadow map {}x{} is incomplete; drawing without shadows", size, size);
        release();
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

void ShadowMap::begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

engine::Mat4 ShadowMap::fit(const engine::Camera& camera, engine::Vec3 direction, float reach) const {
    // The corners of the view out to the reach, in world space.
    const engine::Mat4 view = camera.viewMatrix();
    const engine::Mat4 inverseView = glm::inverse(view);
    const float tanY = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float tanX = tanY * camera.aspect();
    const float nearZ = camera.nearClipPlane, farZ = std::min(reach, camera.farClipPlane);
    std::array<engine::Vec3, 8> corners;
    int i = 0;
    for (float z : {nearZ, farZ})
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
                corners[static_cast<std::size_t>(i++)] =
                    engine::Vec3(inverseView * engine::Vec4(sx * tanX * z, sy * tanY * z, -z, 1.0f));

    const engine::Vec3 d = glm::normalize(direction);
    const engine::Vec3 up = std::abs(d.y) > 0.99f ? engine::Vec3(0, 0, 1) : engine::Vec3(0, 1, 0);
    const engine::Mat4 light = glm::lookAt(engine::Vec3(0), d, up);
    engine::Vec3 lo(1e30f), hi(-1e30f);
    for (const engine::Vec3& c : corners) {
        const engine::Vec3 p = engine::Vec3(light * engine::Vec4(c, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // A square box whose side changes in steps, moved in whole texels: edges stay put as the
    // view turns and slides.
    const float side = std::ceil(std::max(hi.x - lo.x, hi.y - lo.y) / 8.0f) * 8.0f;
    const float texel = side / static_cast<float>(std::max(size_, 1));
    engine::Vec2 centre = (engine::Vec2(lo) + engine::Vec2(hi)) * 0.5f;
    centre = glm::floor(centre / texel) * texel;
    const float half = side * 0.5f;
    // Looking down -z in light space: near is the largest z plus the casters' reach.
    const engine::Mat4 projection =
        glm::ortho(centre.x - half, centre.x + half, centre.y - half, centre.y + half, -hi.z - kCasterReach, -lo.z + 1.0f);
    return projection * light;
}

engine::Mat4 shadowBias() {
    engine::Mat4 m(0.5f);
    m[3] = engine::Vec4(0.5f, 0.5f, 0.5f, 1.0f);
    return m;
}

} // namespace app::gl

/*
 * Turns a camera's settings and pose into matrices, and converts between screen pixels and world
 * points. The screen size is shared state kept here: aspect() and the conversions read it on each
 * call, so a resize shows at once. screenToWorldPoint() builds on screenPointToRay(), while
 * worldToScreenPoint() goes through both matrices, so a change to viewport or axis handling on one
 * path must be matched on the other.
 */
#include "engine/render/Camera.h"

#include "engine/reflect/Registry.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
// Held by the running engine; headless runs keep the reference size.
RunStatic<int> screenWidth{1280};
RunStatic<int> screenHeight{720};
} // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
void Screen::setSize(int width, int height) {
    // A size below 1 is raised to 1, since screenPointToRay() divides by both values.
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
}

Camera* Camera::main() {
    // The list is sorted by depth, so among several tagged cameras the lowest depth wins, and so
    // it does in the fallback.
    auto cams = allCameras();
    for (Camera* c : cams)
        if (c->gameObject().compareTag("MainCamera")) return c;
    return cams.empty() ? nullptr : cams.front();
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : findObjectsOfType<Camera>())
        if (c->enabled()) out.push_back(c);
    // The stable sort keeps cameras of equal depth in the order the query gave them, so overlays
    // do not swap places.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

float Camera::aspect() const {
    // The viewport's share of the screen counts, not the whole: a half-width viewport on 1280x720
    // gives 640 / 720, about 0.89. A viewport without height falls back to 16:9.
    float w = viewport.z * static_cast<float>(Screen::width());
    float h = viewport.w * static_cast<float>(Screen::height());
    return h > 0 ? w / h : 16.0f / 9.0f;
}

Mat4 Camera::viewMatrix() const {
    // Our +Z is forward; GL cameras look down -Z, so mirror Z after the inverse pose.
    Mat4 world = glm::translate(Mat4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    // A point 5 units ahead has z = 5 after the inverse and -5 after the mirror. The object's
    // scale is left out of the pose, so it cannot stretch the view.
    return glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(world);
}

Mat4 Camera::projectionMatrix() const {
    // The projection divides by the tangent of half the angle, which is 0 at 0 degrees and
    // unbounded at 180; the clamp stays clear of both.
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 0.1f, 179.0f)), aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    Ray r = screenPointToRay(Vec2(screen));
    if (screen.z == 0) {
        // Distance 0 is the camera's own position, as the aim ray of a scope expects.
        return transform().position();
    }
    // z is measured along the camera's forward axis.
    float cosAngle = glm::dot(r.direction, transform().forward());
    // The ray is longer than the depth when it leaves the axis: at 60 degrees off, the cosine is
    // 0.5, so z = 10 needs 20 units along the ray. The floor keeps the division finite.
    return r.origin + r.direction * (screen.z / std::max(cosAngle, 1e-4f));
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    Vec4 clip = projectionMatrix() * viewMatrix() * Vec4(world, 1.0f);
    // clip.w is the depth in front of the camera, so it is zero for a point level with the camera.
    float w = clip.w != 0 ? clip.w : 1e-6f;
    Vec3 ndc = Vec3(clip) / w;
    float sx = (ndc.x * 0.5f + 0.5f) * viewport.z * Screen::width() + viewport.x * Screen::width();
    float sy = (ndc.y * 0.5f + 0.5f) * viewport.w * Screen::height() + viewport.y * Screen::height();
    // z is negative behind the camera, where x and y come out mirrored; check its sign before
    // using them.
    return Vec3(sx, sy, glm::dot(world - transform().position(), transform().forward()));
}

Ray Camera::screenPointToRay(Vec2 screen) const {
    // From pixels to 0..1 inside the viewport: x = 960 of 1280 in a full viewport gives 0.75,
    // which becomes 0.5 on the -1..1 scale below.
    float vx = (screen.x / Screen::width() - viewport.x) / std::max(viewport.z, 1e-6f);
    float vy = (screen.y / Screen::height() - viewport.y) / std::max(viewport.w, 1e-6f);
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // This is the engine's own space with +Z forward, so the mirror of viewMatrix() has no place
    // here.
    Vec3 local((vx * 2 - 1) * tanHalf * aspect(), (vy * 2 - 1) * tanHalf, 1.0f);
    Ray r;
    r.origin = transform().position();
    r.direction = glm::normalize(transform().rotation() * local);
    return r;
}

LONGSHOT_COMPONENT(Camera) {
    type.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("depth", &Camera::depth)
        .field("cullingMask", &Camera::cullingMask)
        .field("clearDepthOnly", &Camera::clearDepthOnly)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("viewport", &Camera::viewport);
}

} // namespace engine

/*
 * Moves an upright capsule through the world by sweeping it instead of simulating it. move()
 * gathers the nearby geometry, slides the capsule along what it hits, pushes it out of remaining
 * overlaps, probes for ground and then writes the resulting offset to the transform. The three
 * steps share a capsule centre in world space and add to flags_, which records the sides that were
 * touched.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeMath.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <algorithm>
#include <cmath>

namespace engine {

LONGSHOT_COMPONENT(CharacterController) {
    type.base<Collider>()
        .field("radius", &CharacterController::radius)
        .field("height", &CharacterController::height)
        .field("slopeLimit", &CharacterController::slopeLimit)
        .field("skinWidth", &CharacterController::skinWidth)
        .field("minMoveDistance", &CharacterController::minMoveDistance);
}

namespace {

constexpr int kMaxSlides = 5;
constexpr float kGroundProbe = 0.05f; // how far below the skin the ground test looks
constexpr float kGatherMargin = 0.05f;

struct CapsuleSize {
    float radius;
    float cylinder;
};

CapsuleSize capsuleFor(float radius, float height, Vec3 scale) {
    const Vec3 s = absScale(scale);
    // The capsule always stands along y, so only x and z affect the radius; the larger is used to
    // keep it round.
    const float r = shapeLength(radius) * std::max(s.x, s.z);
    return {r, std::max(0.0f, shapeLength(height) * s.y - 2.0f * r)};
}

} // namespace

std::unique_ptr<PhysicsShape> CharacterController::buildShape(Vec3 scale) const {
    const CapsuleSize size = capsuleFor(radius, height, scale);
    auto out = std::make_unique<PhysicsShape>();
    out->shape = std::make_unique<btCapsuleShape>(size.radius, size.cylinder);
    out->volume = capsuleVolume(size.radius, size.cylinder);
    return out;
}

CharacterController::Capsule CharacterController::capsule() const {
    const CapsuleSize size = capsuleFor(radius, height, transform().lossyScale());
    return {size.radius, size.cylinder};
}

float CharacterController::skin(const Capsule& cap) const {
    // The skin is kept between 0.001 and half the radius: with radius 0.5, a skinWidth of 0.4
    // becomes 0.25. The inner max keeps the upper bound from falling below the lower one, which
    // std::clamp requires.
    return std::clamp(std::isfinite(skinWidth) ? skinWidth : 0.02f, 1e-3f, std::max(1e-3f, cap.radius * 0.5f));
}

unsigned CharacterController::classify(Vec3 normal) const {
    const float walkable = std::cos(glm::radians(std::clamp(std::isfinite(slopeLimit) ? slopeLimit : 45.0f, 0.0f, 90.0f)));
    // At a limit of 45 degrees walkable is about 0.707, so a normal.y of 0.8 is ground, 0.3 a side
    // and -0.8 a ceiling. The tolerance keeps a slope exactly at the limit walkable.
    if (normal.y >= walkable - 1e-4f) return CollisionFlags::kBelow;
    if (normal.y <= -walkable) return CollisionFlags::kAbove;
    return CollisionFlags::kSides;
}

unsigned CharacterController::move(Vec3 motion) {
    flags_ = CollisionFlags::kNone;
    velocity_ = Vec3(0);
    PhysicsWorld* world = physicsWorld();
    // A rejected move reports no contacts and zero velocity, but grounded_ keeps its value from
    // the last completed move.
    if (!world || !isFinite(motion) || glm::length(motion) < minMoveDistance) return flags_;
    const Capsule cap = capsule();
    const Vec3 start = transform().transformPoint(center);
    // Everything the slides, the push out and the ground probe can reach, looked up once; a push
    // that leaves this box makes the queries beyond it look for themselves.
    const Vec3 half = Vec3(cap.radius, cap.radius + cap.cylinder * 0.5f, cap.radius) +
                      Vec3(glm::length(motion) + 2.0f * skin(cap) + kGroundProbe + kGatherMargin);
    world->gatherAround(start - half, start + half, transform());
    Vec3 position = start;
    slide(position, motion, cap);
    depenetrate(position, cap);
    // The probe is skipped when moving up, so a jump is not reported as grounded just because the
    // floor is still close. It also has to run before the gathered geometry is released.
    grounded_ = (flags_ & CollisionFlags::kBelow) || (motion.y <= 0 && groundBelow(position, cap));
    world->releaseGathered();

    const Vec3 delta = position - start;
    // position is the capsule's centre, not the object's origin, so only the difference is
    // applied.
    transform().setPosition(transform().position() + delta);
    const float dt = Time::deltaTime();
    // Velocity comes from the distance actually covered, so a blocked move reads slower than the
    // motion asked for.
    velocity_ = dt > 0 ? delta / dt : Vec3(0);
    world->colliderMoved(*this);
    return flags_;
}

// Collide and slide: each hit takes the motion up to the skin and turns the rest along the
// surface; a second surface leaves the crease between the two.
Vec3 CharacterController::slide(Vec3& position, Vec3 motion, const Capsule& cap) {
    PhysicsWorld& world = *physicsWorld();
    const float skin = this->skin(cap);
    Vec3 remaining = motion;
    Vec3 planes[kMaxSlides];
    int planeCount = 0;
    for (int i = 0; i < kMaxSlides; ++i) {
        const float length = glm::length(remaining);
        if (length < 1e-6f) break;
        const Vec3 dir = remaining / length;
        // The sweep looks one skin beyond the motion, so a surface just past its end still stops
        // the capsule at skin distance.
        const auto hit = world.sweepCapsule(cap.radius, cap.cylinder, position, position + dir * (length + skin), transform());
        if (!hit) {
            position += remaining;
            break;
        }
        // With length 1, skin 0.02 and fraction 0.5 the travel is 0.51 - 0.02 = 0.49. A hit closer
        // than the skin gives 0, never a step back.
        const float travel = std::clamp(hit->fraction * (length + skin) - skin, 0.0f, length);
        position += dir * travel;
        const unsigned side = classify(hit->normal);
        flags_ |= side;

        Vec3 left = dir * (length - travel);
        Vec3 n = hit->normal;
        if (side == CollisionFlags::kBelow) {
            // Without this, a straight fall onto a walkable slope would be turned into a slide
            // downhill by the projection below.
            left.y = std::max(left.y, 0.0f); // landed: the fall ends here
        } else if (side == CollisionFlags::kAbove) {
            left.y = std::min(left.y, 0.0f);
        } else if (const Vec3 flat(n.x, 0, n.z); glm::length(flat) > 1e-4f) {
            // With the real normal (0.8, 0.6, 0), a push of (-1, 0, 0) would gain 0.48 in height;
            // the flattened normal (1, 0, 0) stops it instead.
            n = glm::normalize(flat); // too steep to climb: a vertical wall
        }
        left -= n * glm::dot(left, n);
        for (int p = 0; p < planeCount; ++p) {
            // The new direction may lead back into a surface hit earlier; then only motion along
            // the line shared by both is kept. Nearly parallel planes have no usable line, so the
            // motion ends.
            if (glm::dot(left, planes[p]) >= -1e-6f) continue;
            const Vec3 crease = glm::cross(planes[p], n);
            const float creaseLength = glm::length(crease);
            left = creaseLength > 1e-4f ? crease / creaseLength * glm::dot(left, crease / creaseLength) : Vec3(0);
            break;
        }
        // One plane is added per pass at most, so the array cannot overflow.
        planes[planeCount++] = n;
        remaining = left;
    }
    return position;
}

// Pushes the capsule out of anything it overlaps (it started inside, or geometry moved into it).
void CharacterController::depenetrate(Vec3& position, const Capsule& cap) {
    PhysicsWorld& world = *physicsWorld();
    for (int i = 0; i < 4; ++i) {
        // Contacts are queried again after each push, since clearing the deepest overlap can
        // remove or create others. After four pushes the position is taken as it is.
        const auto contacts = world.capsuleContacts(cap.radius, cap.cylinder, position, transform());
        const ProbeContact* deepest = nullptr;
        for (const ProbeContact& c : contacts)
            if (c.distance < -1e-4f && (!deepest || c.distance < deepest->distance)) deepest = &c;
        if (!deepest) return;
        // The extra 0.001 leaves a small gap: an overlap of 0.05 moves the capsule by 0.051.
        position += deepest->normal * (-deepest->distance + 1e-3f);
        flags_ |= classify(deepest->normal);
    }
}

bool CharacterController::groundBelow(Vec3 position, const Capsule& cap) const {
    // slide() stops a skin's width above the floor, so the probe must cross that gap first: a skin
    // of 0.02 gives a reach of 0.07.
    const float skin = std::max(1e-3f, std::isfinite(skinWidth) ? skinWidth : 0.02f);
    const auto hit =
        physicsWorld()->sweepCapsule(cap.radius, cap.cylinder, position, position - Vec3(0, skin + kGroundProbe, 0), transform());
    // A surface too steep to walk on does not count as ground, even directly below.
    return hit && classify(hit->normal) == CollisionFlags::kBelow;
}

} // namespace engine

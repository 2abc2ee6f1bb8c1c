#include "engine/physics/RayShapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <cmath>
#include <initializer_list>

namespace engine {

namespace {

// Nearest entry of the ray o + t d (t in [0, maxT]) into a sphere of radius r at c.
bool raySphere(const btVector3& o, const btVector3& d, const btVector3& c, btScalar r, btScalar maxT, btScalar& t) {
    const btVector3 m = o - c;
    const btScalar b = m.dot(d);
    const btScalar cc = m.length2() - r * r;
    if (cc <= 0) return false; // starts inside
    if (b > 0) return false;   // pointing away
    const btScalar disc = b * b - cc;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0 && t <= maxT;
}

bool rayBox(const btVector3& o, const btVector3& d, const btVector3& half, btScalar maxT, btScalar& t, btVector3& n) {
    btScalar tNear = -BT_LARGE_FLOAT, tFar = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < btScalar(1e-12)) {
            if (o[i] < -half[i] || o[i] > half[i]) return false;
            continue;
        }
        const btScalar inv = btScalar(1) / d[i];
        btScalar t0 = (-half[i] - o[i]) * inv, t1 = (half[i] - o[i]) * inv;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > tNear) tNear = t0, axis = i;
        if (t1 < tFar) tFar = t1;
        if (tNear > tFar || tFar < 0) return false;
    }
    if (axis < 0 || tNear < 0 || tNear > maxT) return false; // inside, or no entry within reach
    t = tNear;
    n.setZero();
    n[axis] = d[axis] > 0 ? -1 : 1;
    return true;
}

// Capsule along `axis` with cylinder half length h and radius r, centred on the origin.
bool rayCapsule(const btVector3& o, const btVector3& d, int axis, btScalar h, btScalar r, btScalar maxT, btScalar& t,
                btVector3& n) {
    btVector3 a(0, 0, 0);
    a[axis] = 1;
    // Inside: closer than r to the core segment.
    const btScalar along = btClamped(o.dot(a), -h, h);
    if ((o - a * along).length2() <= r * r) return false;

    bool hit = false;
    btScalar best = maxT;
    // The side: the infinite cylinder, kept where the hit lies between the caps.
    const btVector3 dp = d - a * d.dot(a), op = o - a * o.dot(a);
    const btScalar qa = dp.length2();
    if (qa > btScalar(1e-12)) {
        const btScalar qb = op.dot(dp), qc = op.length2() - r * r;
        const btScalar disc = qb * qb - qa * qc;
        if (disc >= 0) {
            const btScalar tc = (-qb - std::sqrt(disc)) / qa;
            const btScalar y = (o + d * tc).dot(a);
            if (tc >= 0 && tc <= best && y >= -h && y <= h) {
                best = tc;
                hit = true;
                n = op + dp * tc;
            }
        }
    }
    for (btScalar end : {-h, h}) {
        btScalar ts;
        if (raySphere(o, d, a * end, r, best, ts) && (!hit || ts < best)) {
            best = ts;
            hit = true;
            n = o + d * ts - a * end;
        }
    }
    if (!hit) return false;
    t = best;
    n.normalize();
    return true;
}

} // namespace

RayShapeResult rayShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& from, const btVector3& dir,
                        btScalar maxT, btScalar& t, btVector3& normal) {
    const btMatrix3x3& basis = pose.getBasis();
    // Into the shape's frame (poses are rigid: scale is baked into the shapes).
    const btVector3 o = (from - pose.getOrigin()) * basis;
    const btVector3 d = dir * basis;
    btVector3 n;
    bool hit = false;
    switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
        hit = raySphere(o, d, btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius(), maxT, t);
        if (hit) n = (o + d * t).normalized();
        break;
    case BOX_SHAPE_PROXYTYPE:
        hit = rayBox(o, d, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), maxT, t, n);
        break;
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        hit = rayCapsule(o, d, capsule.getUpAxis(), capsule.getHalfHeight(), capsule.getRadius(), maxT, t, n);
        break;
    }
    default:
        return RayShapeResult::Unsupported;
    }
    if (!hit) return RayShapeResult::Miss;
    normal = basis * n;
    return RayShapeResult::Hit;
}

} // namespace engine

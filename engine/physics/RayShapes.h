#pragma once
// Exact ray tests for the primitive shapes (internal to engine/physics). Bullet casts a point
// through any convex shape iteratively; boxes, spheres and capsules, which are nearly all of a
// level's colliders, have closed forms several times cheaper.

#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace engine {

enum class RayShapeResult { Miss, Hit, Unsupported };

// The ray from `from` along the unit vector `dir`, up to `maxT`, against `shape` placed at
// `pose`. A ray that starts inside the shape misses it. On a hit, `t` is the distance and
// `normal` the world surface normal.
RayShapeResult rayShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& from, const btVector3& dir,
                        btScalar maxT, btScalar& t, btVector3& normal);

} // namespace engine

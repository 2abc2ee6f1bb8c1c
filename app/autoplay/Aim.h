#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"

#include <functional>

namespace kits {
class PathMover;
}

namespace app {

// Yaw and pitch of a direction in degrees, as the player motor turns: yaw about +Y from +Z,
// pitch positive looking down.
struct Angles {
    float yaw = 0.0f;
    float pitch = 0.0f;
};
Angles anglesOf(engine::Vec3 direction);
// The turn from `from` to `to`, yaw wrapped to -180..180.
Angles turnBetween(engine::Vec3 from, engine::Vec3 to);
// Angle between two directions, degrees.
float angleBetween(engine::Vec3 a, engine::Vec3 b);

// How the player's bullets fly, learnt from bullets seen in flight.
struct Ballistics {
    float speed = 300.0f; // units per second of game time
    float drop = 0.0f;    // share of gravity
    float gravity = 9.81f;
    unsigned hitMask = engine::Physics::kDefaultRaycastLayers;
};

// Where something will be a number of game seconds after the last frame.
using Motion = std::function<engine::Vec3(float seconds)>;

// Where to aim so a bullet fired in the coming frame meets what moves by `motion`: the meeting
// point lifted by the drop on the way. `frameTime` is the game time of one frame.
engine::Vec3 leadPoint(engine::Vec3 shooter, const Motion& motion, const Ballistics& bullet, float frameTime);

// Where a moving path mover's object will be `seconds` from now, going on along its path at its
// speed (`forward`: the way it goes along a ping-pong path); where it stands when not moving.
engine::Vec3 alongPath(const kits::PathMover& mover, bool forward, float seconds);
// How long after the last frame a bullet fired in the coming frame meets what is `distance` away,
// in game seconds. The bullet leaves in the coming frame and flies one step a frame from the next,
// each step tested against the world as the previous frame left it: it meets a point in the
// frame whose step reaches it, seeing the point where it was a whole number of frames on.
float flightTime(float distance, const Ballistics& bullet, float frameTime);
// Near the end of one of the bullet's frame steps, the frame it meets a moving target in (and so
// where the target is by then) could be this one or the neighbour: -1 when it could be the frame
// before, +1 the frame after, 0 when `distance` is well inside a step.
int stepEdge(float distance, const Ballistics& bullet, float frameTime);

// Closest distance between the line from `origin` along unit `direction` (from 0 to `length`) and
// a point.
float distanceToSegment(engine::Vec3 origin, engine::Vec3 direction, float length, engine::Vec3 point);

} // namespace app

#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"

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
    // Frames between the trigger and the bullet's first step: the shot is fired in the frame after
    // the press and the bullet starts flying in the frame after that.
    float framesToLaunch = 2.0f;
};

// Where to aim so a bullet fired now meets a point moving at `velocity`: the meeting point
// lifted by the drop on the way. `frameTime` is the game time of one frame.
engine::Vec3 leadPoint(engine::Vec3 shooter, engine::Vec3 target, engine::Vec3 velocity, const Ballistics& bullet,
                       float frameTime);
// The game seconds a bullet fired now needs to reach a point `distance` away.
float flightTime(float distance, const Ballistics& bullet, float frameTime);

// Closest distance between the line from `origin` along unit `direction` (from 0 to `length`) and
// a point.
float distanceToSegment(engine::Vec3 origin, engine::Vec3 direction, float length, engine::Vec3 point);

} // namespace app

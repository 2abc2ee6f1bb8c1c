#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace kits {

enum class LoopType { None = 0, Loop = 1, PingPong = 2 };

// A designer-drawn path: an ordered list of waypoints. Waypoints are, in order of preference,
// the listed objects, the listed points (in the path object's local space), or the path
// object's children in order. Positions are read live, so waypoints may move.
class WaypointPath : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> waypoints;
    std::vector<engine::Vec3> points;
    LoopType loopType = LoopType::None;

    int count() const;
    // World position of waypoint `index` (0 … count − 1); the path's own position when empty.
    engine::Vec3 point(int index) const;
    // Index after (or, going backward, before) `index`, or −1 at the end of a path that
    // doesn't loop. Ping-pong paths turn around: `forward` flips at either end.
    int next(int index, bool& forward) const;
};

} // namespace kits

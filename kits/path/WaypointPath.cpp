/*
 * Gives a path mover its waypoint positions and the order to visit them in. count picks one
 * source, and point tests the sources in the same order, so an index means the same in both. next
 * holds no state: the caller keeps the index and direction.
 */
#include "kits/path/WaypointPath.h"

#include "engine/reflect/Registry.h"

namespace kits {

namespace {
const bool kLoopTypeRegistered = engine::registerEnum<LoopType>("LoopType", {{"None", 0}, {"Loop", 1}, {"PingPong", 2}});
} // namespace

int WaypointPath::count() const {
    if (!waypoints.empty()) return static_cast<int>(waypoints.size());
    if (!points.empty()) return static_cast<int>(points.size());
    return transform().childCount();
}

engine::Vec3 WaypointPath::point(int index) const {
    const int n = count();
    if (n == 0) return transform().position();
    // Clamping keeps an index valid when the list has shrunk since the caller obtained it.
    if (index < 0) index = 0;
    if (index >= n) index = n - 1;
    const auto i = static_cast<std::size_t>(index);
    if (!waypoints.empty()) {
        // A removed waypoint object stands at the path's own position rather than breaking the path.
        const engine::GameObject* go = waypoints[i].get();
        return go ? go->transform().position() : transform().position();
    }
    if (!points.empty()) return transform().transformPoint(points[i]);
    return transform().child(index)->position();
}

int WaypointPath::next(int index, bool& forward) const {
    const int n = count();
    // A lone waypoint leads nowhere; without this, Loop would return the same index again and
    // again.
    if (n <= 1) return -1;
    switch (loopType) {
    case LoopType::None:
        return index + 1 < n ? index + 1 : -1;
    case LoopType::Loop:
        return (index + 1) % n;
    case LoopType::PingPong:
        // The turn is made before stepping, so end points are not visited twice in a row: three
        // waypoints give 0, 1, 2, 1, 0, 1.
        if (forward && index + 1 >= n)
            forward = false;
        else if (!forward && index <= 0)
            forward = true;
        return forward ? index + 1 : index - 1;
    }
    return -1;
}

LONGSHOT_COMPONENT(WaypointPath) {
    (void)kLoopTypeRegistered;
    type.field("waypoints", &WaypointPath::waypoints)
        .field("points", &WaypointPath::points)
        .field("loopType", &WaypointPath::loopType);
}

} // namespace kits

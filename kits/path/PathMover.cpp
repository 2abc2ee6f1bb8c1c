/*
 * Carries an object along its path frame by frame and fires events at the waypoints. startMove
 * places it on waypoint 0, and Update then spends each frame's distance in advance, which calls
 * arriveAt for every waypoint reached. arriveAt runs that waypoint's events, asks the path for the
 * next index and reports the end of the path. Events may stop, restart or move the object while
 * these methods are running, so state is checked again after they run.
 */
#include "kits/path/PathMover.h"

#include "engine/core/Log.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Time.h"
#include "kits/mission/MissionRequests.h"

#include <algorithm>
#include <cmath>

namespace kits {

using engine::Vec3;

void PathMover::Start() {
    // Only an idle mover starts here, so a move begun earlier by startMove is not restarted.
    if (onStart && state_ == State::Idle) startMove();
}

void PathMover::Update() {
    if (state_ != State::Moving) return;
    const float dt = engine::Time::deltaTime();
    advance(speed * dt, dt);
}

void PathMover::setPath(WaypointPath* path) {
    pathContainer = path;
    // Stopped and Finished are kept. Going Idle also makes a running arriveAt or advance give up
    // when a waypoint event swaps the path.
    if (state_ == State::Moving || state_ == State::Paused) state_ = State::Idle;
}

void PathMover::setPathObject(engine::GameObject* pathObject) {
    setPath(pathObject ? pathObject->getComponent<WaypointPath>() : nullptr);
}

void PathMover::startMove() {
    const WaypointPath* path = pathContainer.get();
    if (!path || path->count() == 0) {
        engine::log::warn("path mover on '{}' has no path to follow", gameObject().name());
        state_ = State::Idle;
        return;
    }
    // Must precede arriveAt below, whose own check compares run numbers.
    ++run_;
    state_ = State::Moving;
    target_ = 0;
    forward_ = true;
    transform().setPosition(path->point(0));
    if (orientToPath && path->count() > 1) face(path->point(1) - path->point(0), 0.0f);
    // Waypoint 0 counts as reached: its events run and the target becomes the next one. A path
    // with a single waypoint therefore finishes, and runs pathEnd, inside this call.
    arriveAt(0);
}

void PathMover::stop() { state_ = State::Stopped; }

void PathMover::pause() {
    if (state_ == State::Moving) state_ = State::Paused;
}

void PathMover::resume() {
    if (state_ == State::Paused) state_ = State::Moving;
}

void PathMover::setSpeed(float value) { speed = std::max(0.0f, value); }

void PathMover::advance(float distance, float dt) {
    Vec3 pos = transform().position();
    Vec3 heading{0.0f};
    // Several waypoints may be passed in one frame; the bound keeps a looping path of coincident
    // waypoints from spinning forever.
    const int arrivals = 2 * (pathContainer ? pathContainer->count() : 0) + 2;
    // Each pass reaches one waypoint and carries the rest of the distance on. With 0.5 units to
    // spend and the target 0.2 away, the object lands on it, keeps 0.3, and goes 0.3 toward the
    // next one if that is further off.
    for (int guard = arrivals; state_ == State::Moving && guard > 0; --guard) {
        const WaypointPath* path = pathContainer.get();
        if (!path) {
            state_ = State::Stopped;
            break;
        }
        const Vec3 goal = path->point(target_);
        const Vec3 delta = goal - pos;
        const float length = glm::length(delta);
        // Coincident points give no direction, and dividing by their length would fail; the
        // previous heading stands.
        if (length > 1e-6f) heading = delta / length;
        if (length > distance) {
            pos += heading * distance;
            break;
        }
        distance -= length;
        // Placed exactly on the waypoint before its events run, so they see the object there and
        // no rounding error builds up.
        transform().setPosition(goal);
        arriveAt(target_);
        pos = transform().position(); // a waypoint event may have moved it
    }
    transform().setPosition(pos);
    if (orientToPath && glm::length(heading) > 0.0f) face(heading, dt);
}

void PathMover::arriveAt(int index) {
    // An event that calls startMove leaves the state at Moving, so only the changed run number
    // shows that target_ already belongs to a newer move and must not be overwritten.
    const unsigned run = run_;
    for (const WaypointEvent& e : events)
        if (e.waypoint == index) e.events.invoke();
    if (state_ != State::Moving || run != run_) return; // an event stopped or restarted it
    const WaypointPath* path = pathContainer.get();
    if (!path) return;
    // Judged by index, not by whether the path goes on: looping and ping-pong paths run pathEnd on
    // each visit to the last waypoint.
    const bool last = index >= path->count() - 1;
    const int next = path->next(index, forward_);
    if (next < 0)
        state_ = State::Finished;
    else
        target_ = next;
    // Comes after state_ and target_ are settled, so a pathEnd handler that calls startMove keeps
    // its new movement.
    if (last) reachEnd();
}

void PathMover::reachEnd() {
    pathEnd.invoke();
    // The failure is asked for once in the mover's life; startMove does not reset the flag.
    if (!levelFailOnEnd || failOnEndRequested_) return;
    failOnEndRequested_ = true;
    if (auto* mission = MissionRequests::instance.get())
        mission->LevelFailed();
    else
        engine::log::warn("path end of '{}' asks for a failure, but no mission is running", gameObject().name());
}

void PathMover::face(Vec3 direction, float dt) {
    // A purely vertical direction becomes zero here, and the length check below then keeps the
    // current facing.
    if (keepUpright) direction.y = 0.0f;
    const float length = glm::length(direction);
    if (length < 1e-6f) return;
    direction /= length;
    // Along a straight stretch the facing is already right: skip the rotation maths.
    if (faced_ && glm::dot(direction, facedDirection_) > 0.9999995f && transform().localRotation() == facedRotation_) return;
    const engine::Quat goal = engine::lookRotation(direction);
    // startMove passes a dt of 0 to snap to the first stretch whatever the turn speed.
    const bool instant = turnSpeed <= 0.0f || dt <= 0.0f;
    // Turns by a share of the remaining angle, so it eases in: turnSpeed 4 and dt 0.1 cover 0.4 of
    // it. The cap at 1 prevents overshoot on a long frame.
    const engine::Quat q = instant ? goal : glm::slerp(transform().rotation(), goal, std::min(1.0f, turnSpeed * dt));
    transform().setRotation(q);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    faced_ = instant || std::abs(glm::dot(q, goal)) > 0.9999995f;
    facedDirection_ = direction;
    // Read back after the set, so the shortcut above fails as soon as something else changes the
    // object's local rotation.
    facedRotation_ = transform().localRotation();
}

void PathMover::LevelFail(float time) {
    // The flag is set before the mission is looked up, so a request made with none running also
    // uses up the single one allowed.
    if (failRequested_) return;
    failRequested_ = true;
    if (auto* mission = MissionRequests::instance.get())
        mission->LevelFailed(time);
    else
        engine::log::warn("'{}' asks for a failure, but no mission is running", gameObject().name());
}

void PathMover::LevelComplete(float time) {
    if (completeRequested_) return;
    completeRequested_ = true;
    if (auto* mission = MissionRequests::instance.get())
        mission->LevelCompleted(time);
    else
        engine::log::warn("'{}' asks for completion, but no mission is running", gameObject().name());
}

namespace {
// Initialising this constant is what performs the registration; its value is not otherwise needed.
const bool kWaypointEventRegistered =
    engine::registerStruct<WaypointEvent>("WaypointEvent", [](engine::StructBuilder<WaypointEvent>& s) {
        s.field("waypoint", &WaypointEvent::waypoint).field("events", &WaypointEvent::events);
    });
} // namespace

LONGSHOT_COMPONENT(PathMover) {
    (void)kWaypointEventRegistered;
    type.field("pathContainer", &PathMover::pathContainer)
        .field("onStart", &PathMover::onStart)
        .field("speed", &PathMover::speed)
        .field("orientToPath", &PathMover::orientToPath)
        .field("keepUpright", &PathMover::keepUpright)
        .field("turnSpeed", &PathMover::turnSpeed)
        .field("events", &PathMover::events)
        .field("pathEnd", &PathMover::pathEnd)
        .field("levelFailOnEnd", &PathMover::levelFailOnEnd)
        .op("setPath", &PathMover::setPathObject)
        .op("startMove", &PathMover::startMove)
        .op("stop", &PathMover::stop)
        .op("pause", &PathMover::pause)
        .op("resume", &PathMover::resume)
        .op("setSpeed", &PathMover::setSpeed)
        .op("LevelFail", &PathMover::LevelFail)
        .op("LevelComplete", &PathMover::LevelComplete);
}

} // namespace kits

#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "kits/path/WaypointPath.h"

#include <vector>

namespace kits {

// Calls made when the mover reaches one waypoint of its path.
struct WaypointEvent {
    int waypoint = 0;
    engine::EventList events;
};

// Moves its object along a WaypointPath at a constant speed in game time, facing the next
// waypoint. A disabled mover keeps its place and state and goes on when enabled again.
class PathMover : public engine::Component {
public:
    enum class State { Idle, Moving, Paused, Stopped, Finished };

    engine::Ref<WaypointPath> pathContainer;
    bool onStart = false;     // start moving before the first frame
    float speed = 5.0f;       // units per second of game time
    bool orientToPath = true; // face the waypoint being approached
    bool keepUpright = true;  // turn about the vertical axis only
    float turnSpeed = 0.0f;   // how fast it turns toward the next waypoint; 0 turns at once
    std::vector<WaypointEvent> events;
    engine::EventList pathEnd;   // run on reaching the last waypoint
    bool levelFailOnEnd = false; // after pathEnd, fail the mission at once

    void Start() override;
    void Update() override;

    // Assigns the path; a movement in progress ends (start begins on the new path).
    void setPath(WaypointPath* path);
    void setPathObject(engine::GameObject* pathObject);
    // From the path's start point.
    void startMove();
    // Ends the movement where the object stands; resume does not continue it.
    void stop();
    void pause();
    // Continues a paused movement from where it stopped.
    void resume();
    void setSpeed(float value);

    // Hooks for waypoint events: ask the mission to fail or complete after `time` seconds.
    void LevelFail(float time);
    void LevelComplete(float time);

    State state() const { return state_; }
    bool isMoving() const { return state_ == State::Moving; }
    // The waypoint being approached.
    int targetWaypoint() const { return target_; }

private:
    void advance(float distance, float dt);
    void arriveAt(int index);
    void reachEnd();
    void face(engine::Vec3 direction, float dt);

    State state_ = State::Idle;
    int target_ = 0;
    bool forward_ = true;
    bool faced_ = false; // facing facedDirection_ and left as it was turned
    engine::Vec3 facedDirection_{0.0f};
    engine::Quat facedRotation_{1, 0, 0, 0};
    unsigned run_ = 0; // counts starts, so events that restart the move are noticed
    bool failOnEndRequested_ = false;
    bool failRequested_ = false;
    bool completeRequested_ = false;
};

} // namespace kits

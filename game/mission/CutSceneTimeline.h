#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"

#include <vector>

namespace game {

struct CutSceneCue {
    float time = 0;           // seconds of game time after the timeline starts
    engine::EventList events; // what happens then
};

// A level's cut scene as a list of timed cues: each cue's events run once its time has passed.
// After `length` seconds the mission controller hears that the cut scene is complete (it then
// shows the play button).
class CutSceneTimeline : public engine::Component {
public:
    std::vector<CutSceneCue> cues;
    float length = 5.0f;
    bool completeAtEnd = true;

    void Start() override;

private:
    engine::Routine play();
};

} // namespace game

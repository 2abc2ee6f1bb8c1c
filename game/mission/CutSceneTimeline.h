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
class CutSceneTimeline : public engine::Component {
public:
    std::vector<CutSceneCue> cues;

    void Start() override;

private:
    engine::Routine play();
};

} // namespace game

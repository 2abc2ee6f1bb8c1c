#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/PoseMixer.h"
#include "engine/core/Component.h"

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Legacy clip player: named clips played directly, cross-faded or queued, without a state
// machine. Clips advance in Update by the scaled frame time; a clip that does not loop stops
// at its end and leaves its last pose in place.
class Animation : public Component {
public:
    AssetRef<AnimationClip> clip;               // default clip, also one of the named clips
    std::vector<AssetRef<AnimationClip>> clips; // named by their clip names
    std::vector<std::string> libraryClips;      // built-in clips ("humanoid/Run"), named by their clip names
    bool playAutomatically = true;              // play the default clip before the first frame

    // Adds a clip under `name` (its own name when empty); a clip of the same name is replaced.
    void addClip(std::shared_ptr<AnimationClip> newClip, const std::string& name = {});
    std::shared_ptr<AnimationClip> getClip(const std::string& name) const;

    // Plays the clip alone at full weight; a clip already playing keeps its time.
    bool play();
    bool play(const std::string& name);
    // Fades the clip in and every other one out over `fadeLength` seconds. Calling it again
    // for the clip being faded in changes nothing, so it is safe to call every frame.
    void crossFade(const std::string& name, float fadeLength = 0.3f);
    // Plays the clip once everything playing now has finished; a looping clip finishes at the
    // end of its current pass. With nothing playing it starts at once.
    void playQueued(const std::string& name);
    void stop();
    void stop(const std::string& name);

    bool isPlaying() const;
    bool isPlaying(const std::string& name) const;
    float weight(const std::string& name) const;
    float time(const std::string& name) const; // seconds since the clip started

    void rebind();
    // One step of `deltaTime` seconds (Update passes the scaled frame time).
    void evaluate(float deltaTime);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    struct ClipState {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        int binding = -1;
        double time = 0;
        float weight = 0;
        float target = 0;
        float fadeRate = 0; // weight per second; 0 means at once
        bool playing = false;
        bool fresh = false;
        bool ended = false; // reached the end of its last pass this frame
    };

    void collectDesignerClips();
    ClipState* find(const std::string& name);
    const ClipState* find(const std::string& name) const;
    ClipState* require(const std::string& name);
    void start(ClipState& state);
    void halt(ClipState& state);
    void advance(ClipState& state, float dt, bool queueWaiting);
    void pose();
    void startQueued();

    std::vector<ClipState> states_;
    std::deque<std::string> queue_;
    std::vector<AnimationEvent> firing_;
    std::vector<const AnimationEvent*> eventScratch_;
    PoseMixer mixer_;
    bool collected_ = false;
    mutable std::set<std::string> warned_;
};

} // namespace engine

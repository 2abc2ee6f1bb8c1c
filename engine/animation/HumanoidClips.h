#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/HumanoidSkeleton.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Clips for the bones of kHumanoidBones. Every clip keys every bone's rotation and the hips'
// position, so any two blend cleanly. They are built once and shared; they are also in the
// ClipLibrary as "humanoid/Idle", "humanoid/Walk", ... for controller documents.
std::shared_ptr<AnimationClip> humanoidIdleClip();  // looping breathing stance, 3 s
std::shared_ptr<AnimationClip> humanoidWalkClip();  // looping, 1 s per two steps
std::shared_ptr<AnimationClip> humanoidRunClip();   // looping, 0.7 s per two steps
std::shared_ptr<AnimationClip> humanoidAimClip();   // looping rifle-raised stance, 2 s
std::shared_ptr<AnimationClip> humanoidShootClip(); // one recoil from the aim stance, 0.3 s
std::shared_ptr<AnimationClip> humanoidDeathClip(); // falls on its back and stays, 1.2 s

// Speeds ("Speed", metres per second) at which the humanoid controller walks and runs.
inline constexpr float kHumanoidWalkSpeed = 0.1f;
inline constexpr float kHumanoidRunSpeed = 2.0f;

struct HumanoidControllerOptions {
    std::string defaultState = "Idle";
    std::vector<std::string> shootBehaviours; // state behaviours of the "Shoot" state
};

// The default character state machine:
//   parameters: float "Speed", bool "Aim", triggers "Shoot" and "Death";
//   Idle <-> Walk <-> Run by Speed (Idle -> Run directly as well), Idle <-> Aim by Aim;
//   Idle, Walk, Run, Aim and Shoot go to Shoot on "Shoot"; Shoot returns to Aim (Aim set) or
//   Idle at its end; any state goes to Death on "Death"; Death does not loop and has no exit.
std::shared_ptr<AnimatorController> makeHumanoidController(const HumanoidControllerOptions& options = {});

} // namespace engine

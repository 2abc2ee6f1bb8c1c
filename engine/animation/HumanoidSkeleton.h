#pragma once

#include "engine/core/Math.h"

#include <array>
#include <string_view>

namespace engine {

class GameObject;

// The bones every humanoid character carries, as child objects of its root (which stands on
// the ground, facing +Z). Units are metres; the figure is about 1.8 m tall.
//
// Each bone sits at `rest` relative to its parent and its visible segment runs `length` metres
// along its local +Y (spine, head) or -Y (limbs, hanging straight down in the rest pose).
// Rotation signs, for the clips: +X tips a hanging limb backward and an upright one forward,
// so a leg or arm swinging forward has a negative X angle and a bending knee a positive one;
// +Z turns a hanging limb toward +X (inward for the left side, outward for the right).
struct HumanoidBone {
    std::string_view name;
    std::string_view path; // below the character root
    int parent;            // index in kHumanoidBones; -1 for the root
    float restX, restY, restZ;
    float length;
    bool pointsUp;

    Vec3 rest() const { return Vec3(restX, restY, restZ); }
};

enum HumanoidBoneId {
    kHips,
    kSpine,
    kHead,
    kLeftArm,
    kLeftForearm,
    kRightArm,
    kRightForearm,
    kLeftLeg,
    kLeftShin,
    kRightLeg,
    kRightShin,
    kHumanoidBoneCount
};

inline constexpr std::array<HumanoidBone, kHumanoidBoneCount> kHumanoidBones{{
    {"Hips", "Hips", -1, 0.0f, 0.95f, 0.0f, 0.12f, true},
    {"Spine", "Hips/Spine", kHips, 0.0f, 0.10f, 0.0f, 0.50f, true},
    {"Head", "Hips/Spine/Head", kSpine, 0.0f, 0.50f, 0.0f, 0.25f, true},
    {"LeftArm", "Hips/Spine/LeftArm", kSpine, -0.20f, 0.42f, 0.0f, 0.30f, false},
    {"LeftForearm", "Hips/Spine/LeftArm/LeftForearm", kLeftArm, 0.0f, -0.30f, 0.0f, 0.30f, false},
    {"RightArm", "Hips/Spine/RightArm", kSpine, 0.20f, 0.42f, 0.0f, 0.30f, false},
    {"RightForearm", "Hips/Spine/RightArm/RightForearm", kRightArm, 0.0f, -0.30f, 0.0f, 0.30f, false},
    {"LeftLeg", "Hips/LeftLeg", kHips, -0.10f, -0.05f, 0.0f, 0.45f, false},
    {"LeftShin", "Hips/LeftLeg/LeftShin", kLeftLeg, 0.0f, -0.45f, 0.0f, 0.45f, false},
    {"RightLeg", "Hips/RightLeg", kHips, 0.10f, -0.05f, 0.0f, 0.45f, false},
    {"RightShin", "Hips/RightLeg/RightShin", kRightLeg, 0.0f, -0.45f, 0.0f, 0.45f, false},
}};

// Creates the bones as child objects of `root`, in rest pose (no visible parts).
void createHumanoidSkeleton(GameObject& root);

} // namespace engine

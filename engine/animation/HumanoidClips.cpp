/*
 * Turns formulas and hand-set joint angles into clips, and wires those clips into a state machine.
 * The pose functions return a Pose for a phase or a set of angles; cycle and keyed write such
 * poses as keys through addPose and finish the clip. Each clip lives in a function-local static,
 * so the registration that runs at static initialisation and the controllers built later share the
 * same objects.
 */
#include "engine/animation/HumanoidClips.h"

#include "engine/animation/ClipLibrary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace engine {

namespace {

constexpr float kTau = 6.2831853f;

// Euler angles (degrees) per bone plus the hips' position.
struct Pose {
    // Angles a pose function leaves alone stay zero, the rest rotation. The hips start from their
    // rest position because a position key replaces the local position instead of adding to it.
    std::array<Vec3, kHumanoidBoneCount> euler{};
    Vec3 hips = kHumanoidBones[kHips].rest();
};

// Only the hips get position keys; the other bones keep their rest offsets, so limb lengths do not
// change.
void addPose(AnimationClip& clip, float time, const Pose& pose) {
    clip.positionKey(kHumanoidBones[kHips].path, time, pose.hips);
    for (std::size_t b = 0; b < kHumanoidBones.size(); ++b) clip.rotationKey(kHumanoidBones[b].path, time, pose.euler[b]);
}

// A looping clip sampled from a pose function of the cycle phase (radians).
std::shared_ptr<AnimationClip> cycle(const char* name, float length, int keys, const std::function<Pose(float)>& at) {
    auto clip = std::make_shared<AnimationClip>(name, length, true);
    // Writes keys + 1 poses: the last falls on phase kTau, where the pose matches phase 0, so the
    // loop closes without a jump. With Walk's 16 keys over 1 s, k = 4 gives f = 0.25, so time 0.25
    // s and a quarter cycle.
    for (int k = 0; k <= keys; ++k) {
        const float f = static_cast<float>(k) / static_cast<float>(keys);
        addPose(*clip, f * length, at(f * kTau));
    }
    clip->finish();
    return clip;
}

// Times are in seconds. Both callers put their first key at 0 and their last at length, so the
// keys span the whole clip.
std::shared_ptr<AnimationClip> keyed(const char* name, float length, const std::vector<std::pair<float, Pose>>& keys) {
    auto clip = std::make_shared<AnimationClip>(name, length, false);
    for (const auto& [time, pose] : keys) addPose(*clip, time, pose);
    clip->finish();
    return clip;
}

Pose idle(float p) {
    Pose pose;
    pose.euler[kSpine] = {1.5f * std::sin(p), 0, 0};
    pose.euler[kHead] = {-1.0f * std::sin(p), 4.0f * std::sin(p), 0};
    pose.euler[kLeftArm] = {0, 0, -5.0f - 1.5f * std::sin(p)};
    pose.euler[kRightArm] = {0, 0, 5.0f + 1.5f * std::sin(p)};
    pose.euler[kLeftForearm] = {-8, 0, 0};
    pose.euler[kRightForearm] = {-8, 0, 0};
    pose.euler[kLeftLeg] = {0, 0, -2};
    pose.euler[kRightLeg] = {0, 0, 2};
    // The term runs from 0 at the cycle's ends to 2 in the middle, so the hips sink by at most
    // 0.01 m and do not rise above rest.
    pose.hips.y -= 0.005f * (1.0f - std::cos(p));
    return pose;
}

// A stride: legs swing in opposition, the swinging leg's knee bends, arms counter-swing.
Pose stride(float p, float legSwing, float kneeBend, float armSwing, float forearm, float lean, float hipsY, float bob) {
    Pose pose;
    const float s = std::sin(p), c = std::cos(p);
    pose.euler[kLeftLeg] = {-legSwing * s, 0, 0};
    pose.euler[kRightLeg] = {legSwing * s, 0, 0};
    // The left leg moves forward while c is positive, so its knee bends just then; the right one
    // uses -c, half a cycle later. For Walk at phase 0 the left shin is at 5 + 40 = 45 degrees and
    // the right at 5.
    pose.euler[kLeftShin] = {5 + kneeBend * std::max(0.0f, c), 0, 0};
    pose.euler[kRightShin] = {5 + kneeBend * std::max(0.0f, -c), 0, 0};
    pose.euler[kLeftArm] = {armSwing * s, 0, -4};
    pose.euler[kRightArm] = {-armSwing * s, 0, 4};
    pose.euler[kLeftForearm] = {forearm, 0, 0};
    pose.euler[kRightForearm] = {forearm, 0, 0};
    // This yaw is the opposite of the hips' yaw below. The spine is a child of the hips, so the
    // two roughly cancel and the chest keeps facing forward; for Walk each reaches 3.75 degrees.
    // The head likewise undoes the lean.
    pose.euler[kSpine] = {lean, -1.5f * legSwing / 10 * s, 0};
    pose.euler[kHead] = {-lean, 0, 0};
    pose.euler[kHips] = {0, 0.15f * legSwing * s, 0};
    // Twice the phase, because one cycle holds two steps. The hips are highest as the legs pass
    // each other and lowest when they are furthest apart: 0.97 m and 0.93 m for Walk.
    pose.hips.y = hipsY + bob * std::cos(2 * p);
    return pose;
}

// The head's yaw undoes the 15 degrees of the spine so the face stays forward. The breath is extra
// spine pitch in degrees; 0 gives the pose at the start of the Aim cycle, which Shoot starts and
// ends on.
Pose aim(float breath) {
    Pose pose;
    pose.euler[kSpine] = {breath, 15, 0};
    pose.euler[kHead] = {0, -15, 0};
    pose.euler[kRightArm] = {-75, -35, 0};
    pose.euler[kRightForearm] = {-35, 0, 0};
    pose.euler[kLeftArm] = {-88, 10, 0};
    pose.euler[kLeftForearm] = {-10, 0, 0};
    pose.euler[kLeftLeg] = {-12, 0, -3};
    pose.euler[kRightLeg] = {10, 0, 3};
    pose.euler[kLeftShin] = {8, 0, 0};
    pose.euler[kRightShin] = {5, 0, 0};
    pose.hips.y = 0.93f;
    return pose;
}

// Starts from the aim pose and changes only a few pitches and the hips' depth, so the remaining
// joints hold still during the shot.
Pose recoil() {
    Pose pose = aim(0);
    pose.euler[kSpine].x = -5;
    pose.euler[kHead].x = -4;
    pose.euler[kRightArm].x = -83;
    pose.euler[kLeftArm].x = -95;
    pose.hips.z = -0.02f;
    return pose;
}

// The right side gets scaled values so that the fall is not symmetrical: a leg of -15 and a shin
// of 45 become -10.5 and 54 on the right. The armOut angle is negated for the left arm because
// outward is -Z there.
Pose deathPose(float hipsY, float hipsZ, float hipsX, float spine, float head, float leg, float shin, float armX, float armOut) {
    Pose pose;
    pose.hips = {0, hipsY, hipsZ};
    pose.euler[kHips] = {hipsX, 0, 0};
    pose.euler[kSpine] = {spine, 0, 0};
    pose.euler[kHead] = {head, 0, 0};
    pose.euler[kLeftLeg] = {leg, 0, -4};
    pose.euler[kRightLeg] = {leg * 0.7f, 0, 6};
    pose.euler[kLeftShin] = {shin, 0, 0};
    pose.euler[kRightShin] = {shin * 1.2f, 0, 0};
    pose.euler[kLeftArm] = {armX, 0, -armOut};
    pose.euler[kRightArm] = {armX * 0.6f, 0, armOut};
    pose.euler[kLeftForearm] = {-15, 0, 0};
    pose.euler[kRightForearm] = {-25, 0, 0};
    return pose;
}

// Runs during static initialisation. The order against other source files is not fixed, so their
// own static initialisers cannot count on these names being present.
const bool kRegistered = [] {
    ClipLibrary& library = ClipLibrary::instance();
    library.add("humanoid/Idle", humanoidIdleClip());
    library.add("humanoid/Walk", humanoidWalkClip());
    library.add("humanoid/Run", humanoidRunClip());
    library.add("humanoid/Aim", humanoidAimClip());
    library.add("humanoid/Shoot", humanoidShootClip());
    library.add("humanoid/Death", humanoidDeathClip());
    return true;
}();

} // namespace

// Callers share one clip object, so a change made through the returned pointer reaches every user
// of it.
std::shared_ptr<AnimationClip> humanoidIdleClip() {
    static const auto clip = cycle("Idle", 3.0f, 12, idle);
    return clip;
}

std::shared_ptr<AnimationClip> humanoidWalkClip() {
    static const auto clip = cycle("Walk", 1.0f, 16, [](float p) { return stride(p, 25, 40, 20, -15, 3, 0.95f, 0.02f); });
    return clip;
}

std::shared_ptr<AnimationClip> humanoidRunClip() {
    // Arguments in order: leg swing, knee bend, arm swing, forearm and lean in degrees, then hips
    // height and bob in metres.
    static const auto clip = cycle("Run", 0.7f, 16, [](float p) { return stride(p, 45, 85, 40, -85, 12, 0.92f, 0.04f); });
    return clip;
}

std::shared_ptr<AnimationClip> humanoidAimClip() {
    static const auto clip = cycle("Aim", 2.0f, 8, [](float p) { return aim(std::sin(p)); });
    return clip;
}

std::shared_ptr<AnimationClip> humanoidShootClip() {
    // The recoil peaks at 0.04 s and takes the other 0.26 s to return to the aim pose.
    static const auto clip = keyed("Shoot", 0.3f, {{0.0f, aim(0)}, {0.04f, recoil()}, {0.3f, aim(0)}});
    return clip;
}

std::shared_ptr<AnimationClip> humanoidDeathClip() {
    // Knees buckle, the body tips back and lands on the ground; the legs end flat relative to
    // the hips, which lie at about 90 degrees.
    static const auto clip = keyed("Death", 1.2f,
                                   {{0.0f, deathPose(0.95f, 0.0f, 0, 0, 0, 0, 0, 0, 0)},
                                    {0.3f, deathPose(0.82f, -0.1f, -12, -15, -20, -15, 45, -20, 40)},
                                    {0.7f, deathPose(0.45f, -0.4f, -50, -10, 10, -30, 60, -40, 70)},
                                    {1.2f, deathPose(0.15f, -0.8f, -88, 0, 5, -5, 5, -10, 80)}});
    return clip;
}

// Each call builds a new controller, while the clips in its states are the shared ones.
std::shared_ptr<AnimatorController> makeHumanoidController(const HumanoidControllerOptions& options) {
    auto c = std::make_shared<AnimatorController>();
    c->path = "humanoid";
    c->addFloat("Speed").addBool("Aim").addTrigger("Shoot").addTrigger("Death");
    AnimatorLayer& base = c->addLayer("Base");
    base.defaultState = options.defaultState;
    base.addState("Idle", humanoidIdleClip());
    base.addState("Walk", humanoidWalkClip());
    base.addState("Run", humanoidRunClip());
    base.addState("Aim", humanoidAimClip());
    base.addState("Shoot", humanoidShootClip()).behaviours = options.shootBehaviours;
    base.addState("Death", humanoidDeathClip());

    base.addTransition("any", "Death", 0.15f).when("Death");
    // Shoot is in its own list, so a new trigger during the recoil starts another shot. Death is
    // left out, so a dead character does not shoot.
    for (const char* from : {"Idle", "Walk", "Run", "Aim", "Shoot"}) base.addTransition(from, "Shoot", 0.05f).when("Shoot");
    // At a Speed of 3 this condition and the Walk one below both hold; Run is listed first. In the
    // same way Run lists Idle ahead of Walk for a Speed below both thresholds.
    base.addTransition("Idle", "Run", 0.25f).when("Speed", ConditionMode::Greater, kHumanoidRunSpeed);
    base.addTransition("Idle", "Walk", 0.25f).when("Speed", ConditionMode::Greater, kHumanoidWalkSpeed);
    // Aim is entered from Idle or Shoot only: a walking or running character passes through Idle
    // first, and Speed is not tested while aiming.
    base.addTransition("Idle", "Aim", 0.25f).when("Aim", ConditionMode::If);
    base.addTransition("Walk", "Run", 0.2f).when("Speed", ConditionMode::Greater, kHumanoidRunSpeed);
    base.addTransition("Walk", "Idle", 0.25f).when("Speed", ConditionMode::Less, kHumanoidWalkSpeed);
    base.addTransition("Run", "Idle", 0.3f).when("Speed", ConditionMode::Less, kHumanoidWalkSpeed);
    base.addTransition("Run", "Walk", 0.2f).when("Speed", ConditionMode::Less, kHumanoidRunSpeed);
    base.addTransition("Aim", "Idle", 0.25f).when("Aim", ConditionMode::IfNot);
    // Both exits wait for one full pass, 0.3 s. With Aim set both could apply, so the one with the
    // condition comes first; the other is the fallback.
    base.addTransition("Shoot", "Aim", 0.1f).exitAt(1.0f).when("Aim", ConditionMode::If);
    base.addTransition("Shoot", "Idle", 0.2f).exitAt(1.0f);
    return c;
}

} // namespace engine

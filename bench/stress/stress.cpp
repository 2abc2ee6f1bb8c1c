// The stress scene on the engine's real frame loop, timed from the first frame to the last; see
// README.md beside this file for the scene and how to compare it with the peer engine's run.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace engine;

namespace {

constexpr int kCharacters = 200;
constexpr int kBoxes = 200;
// At the fixed tick of 1/30 s this is 60 seconds of game time, with up to 59,400 rays.
constexpr int kFrames = 1800;
constexpr int kRaysPerFrame = 33;
constexpr int kTimers = 50;
constexpr int kWaitLoops = 50;
constexpr float kWalkSpeed = 3.0f;
constexpr float kDeathInterval = 2.0f;
// With a death every two seconds, about five ragdolls, or 55 bodies, exist at once when the scene
// is in full swing.
constexpr float kRagdollLife = 10.0f;
const Vec3 kEye{0, 20, -250};

enum class Variant { SetPosition, Controller };

// Tallies for one run, owned by run(). The components hold plain pointers to it and use them
// unchecked, so buildScene() sets them before the first tick.
struct Counts {
    int rayHits = 0;
    int timerFires = 0;
    int waits = 0;
};

// Walks an eight-point circle at walking speed, facing the next point. The set-position variant
// places the object each frame; the controller variant sweeps it with its character controller.
class Walker : public Component {
public:
    std::array<Vec3, 8> points{};
    // Null selects the set-position variant.
    CharacterController* controller = nullptr;

    void Update() override {
        const Vec3 p = transform().position();
        const Vec3 goal = points[static_cast<std::size_t>(target_)];
        const Vec3 d = goal - p;
        const float distance = glm::length(d);
        // Close enough, so this frame only switches to the next point. It also keeps the division
        // below away from zero. A normal step is 3 / 30 = 0.1, too short to jump across the 0.2
        // radius. The walker starts on point 0, so its first update ends here.
        if (distance < 0.2f) {
            target_ = (target_ + 1) % 8;
            return;
        }
        // Limited to the remaining distance, so a long frame lands on the goal instead of
        // overshooting it.
        const Vec3 step = d / distance * std::min(kWalkSpeed * Time::deltaTime(), distance);
        if (controller)
            controller->move(step);
        else
            transform().setPosition(p + step);
        // The small lift keeps the look target apart from the position even if the step landed
        // exactly on the goal, where there would be no direction to face.
        transform().lookAt(goal + Vec3(0, 0.001f, 0));
    }

private:
    int target_ = 0;
};

class Ticker : public Component {
public:
    Counts* counts = nullptr;
    // First fires after half a second and then every half second, so 50 timers reach about 6,000
    // fires in 60 seconds.
    void Start() override { invokeRepeating(&Ticker::Fire, 0.5f, 0.5f); }
    void Fire() { ++counts->timerFires; }
};

class Waiter : public Component {
public:
    Counts* counts = nullptr;
    void Start() override { startCoroutine(waitLoop()); }

private:
    Routine waitLoop() {
        while (true) {
            // A new delay is drawn for each wait, which keeps the loops out of step with one
            // another. The draws come from the same Random as the Director's, so adding or
            // removing one anywhere shifts the rest of the run.
            co_await waitForSeconds(Random::range(0.1f, 1.0f));
            ++counts->waits;
        }
    }
};

// Aims the rays and kills one character into a ragdoll every two seconds of game time.
class Director : public Component {
public:
    Counts* counts = nullptr;
    std::vector<Ref<GameObject>> characters;

    void Update() override {
        for (int i = 0; i < kRaysPerFrame; ++i) {
            // Valid indices end at 199, so this relies on the integer range leaving out its upper
            // bound. The slot of a killed character stays empty, and its ray is skipped rather
            // than aimed again, so fewer rays are cast as the run goes on.
            GameObject* c = characters[static_cast<std::size_t>(Random::range(0, kCharacters))].get();
            if (!c) continue;
            const Vec3 target = c->transform().position() + Vec3(0, 1.2f, 0);
            // The ray ends at the aim point, 1.2 above the feet and inside the body. It therefore
            // counts whatever it meets first on the way, be it a box, another character or the
            // target itself.
            if (Physics::raycast(kEye, target - kEye, glm::length(target - kEye))) ++counts->rayHits;
        }
        if (Time::time() >= nextDeath_) {
            // Adds to the planned time instead of the current one, so a late frame does not delay
            // all later deaths. At most one character dies per frame.
            nextDeath_ += kDeathInterval;
            killOne();
        }
    }

private:
    void killOne() {
        Ref<GameObject>& slot = characters[static_cast<std::size_t>(Random::range(0, kCharacters))];
        // Picking an already emptied slot means no death this time. The Director waits for the
        // next interval.
        if (!slot) return;
        // Copied before the destroy, since the ragdoll is built where the character stood.
        const Vec3 origin = slot->transform().position();
        destroy(slot.get());
        slot = nullptr;
        ragdoll(origin);
    }

    // Eleven capsules joined by ten joints; the head is knocked back and the body lives ten seconds.
    static void ragdoll(Vec3 origin) {
        // Offsets from the feet. Index 0 is the centre of the body and 2 is the head; kLinks
        // refers to these indices, so the two tables must be changed together.
        static constexpr std::array<Vec3, 11> kOffsets{{{0, 1.0f, 0},
                                                        {0, 1.3f, 0},
                                                        {0, 1.7f, 0},
                                                        {-0.1f, 0.7f, 0},
                                                        {0.1f, 0.7f, 0},
                                                        {-0.1f, 0.3f, 0},
                                                        {0.1f, 0.3f, 0},
                                                        {-0.3f, 1.4f, 0},
                                                        {0.3f, 1.4f, 0},
                                                        {-0.55f, 1.4f, 0},
                                                        {0.55f, 1.4f, 0}}};
        // Pairs of parent and child. Each index from 1 to 10 is a child exactly once, so the links
        // form a tree rooted at 0 and no part carries more than one joint.
        static constexpr std::array<std::array<int, 2>, 10> kLinks{
            {{0, 1}, {1, 2}, {0, 3}, {0, 4}, {3, 5}, {4, 6}, {1, 7}, {1, 8}, {7, 9}, {8, 10}}};
        // The root has no body of its own. All parts are its direct children, so destroying it
        // removes the whole ragdoll.
        GameObject* root = GameObject::create("ragdoll");
        std::array<Rigidbody*, 11> parts{};
        for (std::size_t i = 0; i < kOffsets.size(); ++i) {
            GameObject* part = GameObject::create("part", &root->transform());
            part->transform().setPosition(origin + kOffsets[i]);
            auto* capsule = part->addComponent<CapsuleCollider>();
            capsule->radius = 0.08f;
            capsule->height = 0.41f;
            parts[i] = part->addComponent<Rigidbody>();
        }
        // A second pass, because a joint needs both of its bodies to exist.
        for (const auto& [a, b] : kLinks) {
            Rigidbody* own = parts[static_cast<std::size_t>(b)];
            const Vec3 pa = parts[static_cast<std::size_t>(a)]->position(), pb = own->position();
            auto* joint = own->gameObject().addComponent<CharacterJoint>();
            joint->connectedBody = parts[static_cast<std::size_t>(a)];
            // Halfway between the parts, in the child's space. For the link {0, 1} the heights are
            // 1.0 and 1.3, the midpoint is 1.15 and the anchor lies 0.15 below part 1.
            joint->anchor = own->transform().inverseTransformPoint((pa + pb) * 0.5f);
            joint->axis = glm::normalize(pb - pa);
        }
        // Part 2 is the head. The push goes along +z, away from kEye's side of the scene at z =
        // -250.
        parts[2]->addForce({0, 0, 8}, ForceMode::Impulse);
        destroy(root, kRagdollLife);
    }

    // Starts one interval in, so nobody dies on the first frame.
    double nextDeath_ = kDeathInterval;
};

// Takes an offset from the owner, not a world position, and returns the new component so the
// caller can set its shape.
template <class C> C* partAt(GameObject* owner, Vec3 local) {
    GameObject* part = GameObject::create("part", &owner->transform());
    part->transform().setLocalPosition(local);
    return part->addComponent<C>();
}

void capsulePart(GameObject* owner, Vec3 local, float radius, float height) {
    auto* c = partAt<CapsuleCollider>(owner, local);
    c->radius = radius;
    c->height = height;
}

// A character as the game builds one: a body capsule on the root and its hit zones on child
// objects (head sphere, torso box, four limb capsules).
GameObject* character(Variant variant, const std::array<Vec3, 8>& points) {
    GameObject* root = GameObject::create("character");
    root->transform().setPosition(points[0]);
    auto* walker = root->addComponent<Walker>();
    walker->points = points;
    // Both branches use the same capsule dimensions, so the variants differ in how the character
    // moves and not in its size.
    if (variant == Variant::Controller) {
        auto* cc = root->addComponent<CharacterController>();
        cc->center = {0, 0.9f, 0};
        cc->radius = 0.4f;
        cc->height = 1.8f;
        walker->controller = cc;
    } else {
        auto* body = root->addComponent<CapsuleCollider>();
        body->center = {0, 0.9f, 0};
        body->radius = 0.4f;
        body->height = 1.8f;
    }
    partAt<SphereCollider>(root, {0, 1.7f, 0})->radius = 0.15f;
    partAt<BoxCollider>(root, {0, 1.25f, 0})->size = {0.5f, 0.6f, 0.3f};
    // The four capsules stand side by side at x = -0.3, -0.1, 0.1 and 0.3.
    for (int j = 0; j < 4; ++j) capsulePart(root, {-0.3f + 0.2f * float(j), 0.6f, 0}, 0.07f, 0.64f);
    return root;
}

// No ground is built. The walkers' steps are horizontal and need none, while ragdolls fall until
// their lifetime ends unless a box stops them.
void buildScene(Variant variant, Counts& counts) {
    for (int i = 0; i < kBoxes; ++i) {
        // Half extents. Using half.y as the height of the centre rests the box on y = 0: a half of
        // 3 gives a box from 0 to 6.
        const Vec3 half{Random::range(2.0f, 8.0f), Random::range(3.0f, 15.0f), Random::range(2.0f, 8.0f)};
        GameObject* box = GameObject::create("box");
        box->transform().setPosition({Random::range(-200.0f, 200.0f), half.y, Random::range(-200.0f, 200.0f)});
        box->addComponent<BoxCollider>()->size = half * 2.0f;
    }
    GameObject* director = GameObject::create("director");
    std::vector<Ref<GameObject>> characters;
    for (int i = 0; i < kCharacters; ++i) {
        const Vec3 c{Random::range(-180.0f, 180.0f), 0, Random::range(-180.0f, 180.0f)};
        std::array<Vec3, 8> points{};
        for (int k = 0; k < 8; ++k) {
            // Steps of 45 degrees on a circle of radius 10. k = 2 is a quarter turn, 10 units
            // along z from the centre. Neighbouring points are about 7.65 apart, some two and a
            // half seconds of walking.
            const float a = float(k) * glm::pi<float>() / 4.0f;
            points[static_cast<std::size_t>(k)] = c + Vec3(std::cos(a), 0, std::sin(a)) * 10.0f;
        }
        characters.emplace_back(character(variant, points));
    }
    for (int i = 0; i < kTimers; ++i) GameObject::create("timer")->addComponent<Ticker>()->counts = &counts;
    for (int i = 0; i < kWaitLoops; ++i) GameObject::create("wait")->addComponent<Waiter>()->counts = &counts;
    auto* d = director->addComponent<Director>();
    d->counts = &counts;
    // The list must hold exactly kCharacters entries, because the Director draws its indices from
    // that constant.
    d->characters = std::move(characters);
}

// frames must be at least 1, as the average divides by it. main() accepts nothing lower.
int run(Variant variant, int frames) {
    EngineConfig config;
    // Fixed, so both variants build their scene from the same seed.
    config.seed = 7;
    Engine engine(std::move(config));
    Counts counts;
    buildScene(variant, counts);
    Physics::syncTransforms(); // the bodies exist before the clock starts, as the peer's do
    const auto t0 = std::chrono::steady_clock::now();
    // Each tick advances game time by the same amount however long it takes, so slow and fast
    // machines simulate the same 1/30 s steps.
    for (int i = 0; i < frames; ++i) engine.tick(1.0 / 30.0);
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count();
    std::printf("longshot-stress-%s frames=%d wall_ms=%lld per_frame_us=%lld rays_hit=%d timers=%d waits=%d\n",
                variant == Variant::Controller ? "controller" : "set", frames, static_cast<long long>(us / 1000),
                static_cast<long long>(us / frames), counts.rayHits, counts.timerFires, counts.waits);
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: bench_stress [set|controller|both] [--frames N]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<Variant> variants{Variant::SetPosition, Variant::Controller};
    int frames = kFrames;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "set") {
            // A later variant argument replaces an earlier one, so the last one given decides.
            variants = {Variant::SetPosition};
        } else if (arg == "controller") {
            variants = {Variant::Controller};
        } else if (arg == "both") {
            variants = {Variant::SetPosition, Variant::Controller};
        } else if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            // Rejects trailing characters such as "10x". Empty text parses as 0 and an overflowing
            // number comes back as the largest or smallest long, so the range check catches both.
            if (*end != '\0' || n < 1 || n > 1000000) return usage();
            frames = static_cast<int>(n);
        } else {
            return usage();
        }
    }
    for (Variant v : variants) run(v, frames);
    return 0;
}

// Physics: ray casts against a populated level, ragdolls settling, characters moving.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/Engine.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Positions are world coordinates even when a parent is given: character() passes feet plus an
// offset for children of a root that already stands at feet.
GameObject* boxAt(const char* name, Vec3 position, Vec3 size, Transform* parent = nullptr) {
    GameObject* go = GameObject::create(name, parent);
    go->transform().setPosition(position);
    go->addComponent<BoxCollider>()->size = size;
    return go;
}

void capsuleAt(const char* name, Vec3 position, float radius, float height, Axis axis, Transform* parent) {
    GameObject* go = GameObject::create(name, parent);
    go->transform().setPosition(position);
    auto* c = go->addComponent<CapsuleCollider>();
    c->radius = radius;
    c->height = height;
    c->direction = axis;
}

// A character as the level places it: a controller capsule and ten hit zones on its bones.
void character(Vec3 feet) {
    // The root is moved into place before the children exist. Moving it afterwards would carry
    // them along and add the feet position a second time.
    GameObject* root = GameObject::create("character");
    root->transform().setPosition(feet);
    auto* cc = root->addComponent<CharacterController>();
    // Half the height of 1.8, so the capsule is centred on a body standing on the root's own
    // position.
    cc->center = {0, 0.9f, 0};
    cc->radius = 0.3f;
    cc->height = 1.8f;
    Transform* t = &root->transform();
    capsuleAt("spine", feet + Vec3(0, 1.2f, 0), 0.18f, 0.6f, Axis::Y, t);
    boxAt("hips", feet + Vec3(0, 0.9f, 0), {0.35f, 0.2f, 0.2f}, t);
    capsuleAt("head", feet + Vec3(0, 1.65f, 0), 0.12f, 0.3f, Axis::Y, t);
    // Three zones on each side, mirrored in x, which with the spine, hips and head above make nine
    // child colliders per character.
    for (float side : {-1.0f, 1.0f}) {
        capsuleAt("upperArm", feet + Vec3(side * 0.35f, 1.4f, 0), 0.06f, 0.3f, Axis::X, t);
        boxAt("forearm", feet + Vec3(side * 0.6f, 1.4f, 0), {0.25f, 0.08f, 0.08f}, t);
        capsuleAt("thigh", feet + Vec3(side * 0.12f, 0.65f, 0), 0.08f, 0.45f, Axis::Y, t);
    }
}

void level(RandomGenerator& random) {
    // Centred half its thickness below zero, so its top lies at y = 0, where character() puts the
    // feet.
    boxAt("ground", {0, -0.5f, 0}, {400, 1, 400});
    // With the ground this makes 200 boxes. The blocks are spread wider than the characters, 150
    // units against 100.
    for (int i = 0; i < 199; ++i)
        boxAt("block", {random.range(-150.0f, 150.0f), random.range(0.0f, 6.0f), random.range(-150.0f, 150.0f)},
              {random.range(1.0f, 10.0f), random.range(1.0f, 10.0f), random.range(1.0f, 10.0f)});
    for (int i = 0; i < 100; ++i) character({random.range(-100.0f, 100.0f), 0.0f, random.range(-100.0f, 100.0f)});
}

// 10,000 aim rays from a sniper's spot into the level; half are aimed at characters.
void BM_RaycastLevel(benchmark::State& state) {
    Engine engine;
    // Every benchmark that builds this level uses the same seed and calls level() first, so they
    // share one layout, and the ray draws that follow here cannot change it.
    RandomGenerator random(11);
    level(random);
    // One frame runs before the timed loop, so the scene's first-frame work is not charged to the
    // rays.
    engine.tick(0.02);
    const Vec3 eye{0, 20, -180};
    // The directions are drawn ahead of the loop. This keeps the random generator out of the
    // timing and makes each iteration cast the same 10,000 rays.
    std::vector<Vec3> directions;
    for (int i = 0; i < 10000; ++i) {
        // Odd rays aim at a random point in the area and height band where characters stand, not
        // at a particular character, so many pass between them. Even rays aim anywhere among the
        // blocks.
        const Vec3 target = i % 2 ? Vec3(random.range(-100.0f, 100.0f), random.range(0.5f, 1.8f), random.range(-100.0f, 100.0f))
                                  : Vec3(random.range(-150.0f, 150.0f), random.range(0.0f, 10.0f), random.range(-150.0f, 150.0f));
        directions.push_back(target - eye);
    }
    // Counts over all iterations, which is why the percentage below divides by iterations times
    // rays. Using the result also gives the compiler no reason to drop the casts.
    std::size_t hits = 0;
    for (auto _ : state)
        for (const Vec3& d : directions)
            if (Physics::raycast(eye, d, 1000.0f)) ++hits;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(directions.size()));
    // kIsRate divides the ray count by the elapsed seconds and kInvert turns that into seconds per
    // ray. One million rays in 0.2 s is 5 million a second, inverted 2e-7 s, shown as 200n.
    state.counters["ns_per_ray"] =
        benchmark::Counter(static_cast<double>(state.iterations() * directions.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
    state.counters["hit_percent"] =
        100.0 * static_cast<double>(hits) / static_cast<double>(state.iterations() * directions.size());
}
BENCHMARK(BM_RaycastLevel)->Unit(benchmark::kMillisecond);

// Bones must be built from the root outwards: the joint connects to the parent's Rigidbody, which
// has to exist already. A null parent makes the root, which gets no joint.
GameObject* bone(const char* name, GameObject* parent, Vec3 position, float mass) {
    GameObject* go = GameObject::create(name, parent ? &parent->transform() : nullptr);
    go->transform().setPosition(position);
    go->addComponent<Rigidbody>()->mass = mass;
    if (parent) {
        auto* joint = go->addComponent<CharacterJoint>();
        joint->connectedBody = parent->getComponent<Rigidbody>();
        // The joint sits halfway between the two bones, expressed in this bone's own space. The
        // spine is 0.35 above the hips, so its anchor is (0, -0.175, 0).
        joint->anchor = go->transform().inverseTransformPoint(parent->transform().position() +
                                                              (position - parent->transform().position()) * 0.5f);
        // The two bones must not share a position, because a zero-length vector cannot be
        // normalised.
        joint->axis = glm::normalize(position - parent->transform().position());
    }
    return go;
}

void addCapsule(GameObject* go, float radius, float height, Axis axis) {
    auto* c = go->addComponent<CapsuleCollider>();
    c->radius = radius;
    c->height = height;
    c->direction = axis;
}

// Eleven bodies, ten joints: hips, spine, head, arms in two parts, legs in two parts.
GameObject* ragdoll(Vec3 at) {
    // Each bone is also a transform child of the bone it is jointed to, so rotating or destroying
    // the returned hips takes the whole doll along. The masses add up to 51.
    GameObject* hips = bone("hips", nullptr, at, 10);
    hips->addComponent<BoxCollider>()->size = {0.35f, 0.2f, 0.2f};
    GameObject* spine = bone("spine", hips, at + Vec3(0, 0.35f, 0), 10);
    spine->addComponent<BoxCollider>()->size = {0.35f, 0.4f, 0.2f};
    GameObject* head = bone("head", spine, at + Vec3(0, 0.75f, 0), 4);
    head->addComponent<SphereCollider>()->radius = 0.12f;
    for (float side : {-1.0f, 1.0f}) {
        GameObject* upper = bone("upperArm", spine, at + Vec3(side * 0.35f, 0.45f, 0), 2);
        addCapsule(upper, 0.06f, 0.3f, Axis::X);
        addCapsule(bone("forearm", upper, at + Vec3(side * 0.65f, 0.45f, 0), 1.5f), 0.05f, 0.3f, Axis::X);
        GameObject* thigh = bone("thigh", hips, at + Vec3(side * 0.12f, -0.3f, 0), 6);
        addCapsule(thigh, 0.08f, 0.45f, Axis::Y);
        addCapsule(bone("shin", thigh, at + Vec3(side * 0.12f, -0.75f, 0), 4), 0.06f, 0.45f, Axis::Y);
    }
    return hips;
}

// One physics step with 20 ragdolls falling and settling (re-dropped every two seconds).
void BM_RagdollStep(benchmark::State& state) {
    Engine engine;
    boxAt("ground", {0, -0.5f, 0}, {100, 1, 100});
    PhysicsWorld& world = PhysicsWorld::of(engine);
    std::vector<GameObject*> dolls;
    // Replaces all dolls. The zero-length tick runs the frame loop between the destroys and the
    // new dolls without advancing game time. On the first call there is nothing to destroy.
    auto drop = [&] {
        for (GameObject* d : dolls) destroy(d);
        engine.tick(0.0);
        dolls.clear();
        for (int i = 0; i < 20; ++i) {
            // Five to a row, with each row higher and further back: i = 7 is column 2, row 1, at
            // (4, 1.7, 2).
            GameObject* d = ragdoll({(i % 5) * 2.0f, 1.2f + (i / 5) * 0.5f, (i / 5) * 2.0f});
            // Turned only after the doll is complete, because bone() works out anchors and axes
            // from upright bones. Different angles keep the dolls from all landing the same way.
            d->transform().setRotation(fromEuler({float(i * 17), float(i * 31), float(i * 7)}));
            dolls.push_back(d);
        }
        // Flushing here keeps this work out of the measured steps, as drop() runs either before
        // the loop or while timing is paused.
        world.flush();
    };
    drop();
    int steps = 0;
    for (auto _ : state) {
        world.step(0.02f);
        if (++steps % 100 == 0) {
            state.PauseTiming();
            drop();
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = static_cast<double>(world.bodyCount());
}
BENCHMARK(BM_RagdollStep)->Unit(benchmark::kMicrosecond);

// 100 wandering characters each moving once (one frame of an enemy crowd), in the same level.
void BM_CharacterMoves(benchmark::State& state) {
    Engine engine;
    RandomGenerator random(11);
    level(random);
    engine.tick(0.02);
    // Looked up once and kept as plain pointers, which holds because nothing in the loop destroys
    // a character.
    auto characters = findObjectsOfType<CharacterController>();
    int frame = 0;
    for (auto _ : state) {
        // The heading turns 0.05 radians a frame, and the index adds one radian per character, so
        // the crowd spreads out. Each move covers 1/30 of a second: about 0.033 sideways and 0.1
        // down, which presses the capsule against the ground.
        const float angle = 0.05f * float(++frame);
        for (std::size_t i = 0; i < characters.size(); ++i)
            characters[i]->move(Vec3(std::cos(angle + float(i)), -3.0f, std::sin(angle + float(i))) * (1.0f / 30.0f));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(characters.size()));
}
BENCHMARK(BM_CharacterMoves)->Unit(benchmark::kMicrosecond);

// One physics step of the level while all 100 characters move (their 1,100 colliders follow).
void BM_LevelStepMovingCharacters(benchmark::State& state) {
    Engine engine;
    RandomGenerator random(11);
    level(random);
    engine.tick(0.02);
    PhysicsWorld& world = PhysicsWorld::of(engine);
    auto characters = findObjectsOfType<CharacterController>();
    for (auto _ : state) {
        // Moves the transforms directly instead of calling move(), so no controller sweep is
        // requested and the step that follows meets 100 changed hierarchies.
        for (CharacterController* c : characters) c->transform().translate({0.01f, 0, 0});
        world.step(0.02f);
    }
    state.counters["colliders"] = static_cast<double>(world.bodyCount());
}
BENCHMARK(BM_LevelStepMovingCharacters)->Unit(benchmark::kMicrosecond);

} // namespace

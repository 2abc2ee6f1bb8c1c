/*
 * Places colliders at known spots and asks the static Physics calls what a ray or sphere meets
 * there, with distances worked out from box centres and half sizes. The early tests cover
 * filtering, order and geometry; the later ones change a collider between two queries. New,
 * switched-off and switched-on colliders are expected to show at once, while moves, field edits
 * and destruction are checked after a tick.
 */
#include "PhysicsScene.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace physicstest;

namespace {

class QueryTest : public testsupport::EngineTest {};

TEST_F(QueryTest, RayCastHonoursLayerMasksAndTriggers) {
    // Along +z: a trigger at 2, a layer-2 ("Ignore Raycast") box at 4, a layer-8 box at 6, a layer-0 box at 8.
    box("trigger", {0, 0, 2}, Vec3(1))->getComponent<BoxCollider>()->isTrigger = true;
    box("ignored", {0, 0, 4}, Vec3(1), Physics::kIgnoreRaycastLayer);
    box("eight", {0, 0, 6}, Vec3(1), 8);
    box("zero", {0, 0, 8}, Vec3(1), 0);

    struct Case {
        unsigned mask;
        QueryTriggers triggers;
        const char* expected; // nullptr: no hit
    } cases[] = {
        {Physics::kDefaultRaycastLayers, QueryTriggers::Ignore, "eight"},
        {Physics::kAllLayers, QueryTriggers::Ignore, "ignored"},
        {Physics::kAllLayers, QueryTriggers::Collide, "trigger"},
        {Physics::layerBit(0), QueryTriggers::Ignore, "zero"},
        {Physics::layerBit(0), QueryTriggers::Collide, "trigger"}, // the trigger sits on layer 0
        {Physics::layerBit(8) | Physics::layerBit(0), QueryTriggers::Ignore, "eight"},
        {Physics::layerBit(9), QueryTriggers::Collide, nullptr},
        {0u, QueryTriggers::Collide, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << std::hex << c.mask);
        auto hit = Physics::raycast({0, 0, 0}, {0, 0, 1}, 100, c.mask, c.triggers);
        // Leaves before the checks below, which dereference the hit.
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->gameObject->name(), c.expected);
        EXPECT_EQ(hit->collider->gameObject().name(), c.expected);
    }

    // Hit geometry: the near face of the layer-8 box, facing the ray.
    auto hit = Physics::raycast({0, 0, 0}, {0, 0, 2}, 100, Physics::layerBit(8));
    ASSERT_TRUE(hit);
    // A box of edge 1 centred at z = 6 has its near face at 5.5. The direction above has length 2,
    // so this also shows that distance is measured in world units and not in multiples of the
    // direction.
    EXPECT_NEAR(hit->distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 5.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    // The face at 5.5 lies 0.1 past the end of this ray.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, 5.4f, Physics::layerBit(8))) << "beyond max distance";
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 0})) << "no direction";
}

TEST_F(QueryTest, RayCastAllReturnsEveryColliderNearestFirst) {
    // Created out of order along z, so results left in creation order would fail.
    box("far", {0, 0, 9}, Vec3(1));
    box("near", {0, 0, 3}, Vec3(1));
    box("mid", {0, 0, 6}, Vec3(1), 5);
    // Spans x 2.5 to 3.5, so the ray along x = 0 misses it.
    box("beside", {3, 0, 6}, Vec3(1));
    auto hits = Physics::raycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name(), "near");
    EXPECT_EQ(hits[1].gameObject->name(), "mid");
    EXPECT_EQ(hits[2].gameObject->name(), "far");
    EXPECT_TRUE(std::is_sorted(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; }));
    // Masking out layer 5 removes "mid" and leaves the two boxes behind and before it.
    EXPECT_EQ(Physics::raycastAll({0, 0, 0}, {0, 0, 1}, 100, ~Physics::layerBit(5)).size(), 2u);
}

TEST_F(QueryTest, OverlapSphereKeepsRealOverlapsOnTheMaskedLayers) {
    sphere("inside", {0, 0, 0}, 0.5f, 0);
    sphere("edge", {2.0f, 0, 0}, 0.5f, 0); // surface 1.5 from the centre: within 1.6, not 1.5
    // Its surface is 0.5 from the centre, so the query of radius 0.1 in the last row finds nothing
    // although the layer matches.
    sphere("layer3", {0, 1.0f, 0}, 0.5f, 3);
    // The near face is at z = 0.75, well inside both large radii, so only the trigger setting or
    // the mask can leave it out.
    box("trigger", {0, 0, 1.0f}, Vec3(0.5f))->getComponent<BoxCollider>()->isTrigger = true;

    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->gameObject().name());
        return out;
    };
    using Names = std::vector<std::string>;
    struct Case {
        float radius;
        unsigned mask;
        QueryTriggers triggers;
        Names expected;
    } cases[] = {
        {1.6f, Physics::kAllLayers, QueryTriggers::Collide, {"inside", "edge", "layer3", "trigger"}},
        {1.6f, Physics::kAllLayers, QueryTriggers::Ignore, {"inside", "edge", "layer3"}},
        {1.6f, ~Physics::layerBit(3), QueryTriggers::Collide, {"inside", "edge", "trigger"}},
        {1.5f, Physics::layerBit(0), QueryTriggers::Ignore, {"inside"}}, // "edge" only touches
        {0.1f, Physics::layerBit(3), QueryTriggers::Collide, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " mask " << std::hex << c.mask);
        // Vectors are compared element by element, so the order counts too: the lists follow the
        // order of creation.
        EXPECT_EQ(names(Physics::overlapSphere({0, 0, 0}, c.radius, c.mask, c.triggers)), c.expected);
    }
}

// A rigid body's compound reports the very child that was hit, with that child's layer.
TEST_F(QueryTest, CompoundChildrenAnswerForThemselves) {
    GameObject* body = box("body", {0, 0, 5}, Vec3(1), 0);
    // Kinematic, so gravity does not move the body away from the expected places.
    body->addComponent<Rigidbody>()->isKinematic = true;
    GameObject* head = box("head", {0, 2, 5}, Vec3(0.5f), 6, &body->transform());
    head->transform().setPosition({0, 2, 5});

    auto hit = Physics::raycast({0, 2, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, head);
    // The hit names the child as its object but the parent's rigid body, since the child has none
    // of its own.
    EXPECT_EQ(hit->rigidbody, body->getComponent<Rigidbody>());
    // The body only spans y -0.5 to 0.5, so with the head's layer masked out nothing is left at y
    // = 2.
    EXPECT_FALSE(Physics::raycast({0, 2, 0}, {0, 0, 1}, 100, ~Physics::layerBit(6)));
    EXPECT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, 100, ~Physics::layerBit(6)));

    auto found = Physics::overlapSphere({0, 2, 5}, 0.5f, Physics::layerBit(6));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(&found[0]->gameObject(), head);

    // An animated child of a kinematic body carries its shape along.
    head->transform().setPosition({3, 2, 5});
    // The compound takes over the child's new place during the step, so the queries wait for it.
    tick(1, 0.02);
    EXPECT_FALSE(Physics::raycast({0, 2, 0}, {0, 0, 1}));
    EXPECT_EQ(Physics::raycast({3, 2, 0}, {0, 0, 1})->gameObject, head);
}

TEST_F(QueryTest, MeshCollidersFromListsAndPrimitives) {
    GameObject* floor = GameObject::create("floor");
    // The plane is 10 x 10 before scaling, so a scale of 2 makes it reach 10 from the centre: the
    // ray at 9 hits and the one at 11 misses.
    floor->addComponent<MeshCollider>()->primitive = MeshPrimitive::Plane;
    floor->transform().setLocalScale({2, 1, 2}); // 20 x 20
    GameObject* ramp = GameObject::create("ramp");
    ramp->transform().setPosition({30, 0, 0});
    // One good triangle, one with an index out of range, a trailing index.
    ramp->addComponent<MeshCollider>()->setMesh({{-1, 0, -1}, {1, 0, -1}, {0, 1, 1}}, {0, 1, 2, 0, 1, 7, 2});
    GameObject* empty = GameObject::create("empty");
    // Has neither a primitive nor a mesh set; it must get along with having no shape.
    empty->addComponent<MeshCollider>();

    auto hit = Physics::raycast({9, 5, 9}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject, floor);
    EXPECT_NEAR(hit->distance, 5.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f) << "faces the ray";
    EXPECT_FALSE(Physics::raycast({11, 5, 0}, {0, -1, 0})) << "beyond the scaled plane";
    // Under this ray the good triangle is 1 wide and 0.5 high, so it is hit: the bad indices cost
    // only their own triangles.
    EXPECT_EQ(Physics::raycast({30, 5, 0}, {0, -1, 0})->gameObject, ramp);
    EXPECT_FALSE(empty->getComponent<MeshCollider>()->bounds().extents.x > 0);
}

TEST_F(QueryTest, DeactivatedAndDestroyedCollidersLeaveTheQueries) {
    GameObject* a = box("a", {0, 0, 3}, Vec3(1));
    GameObject* b = box("b", {0, 0, 6}, Vec3(1));
    a->setActive(false);
    // No tick in between: switching a collider off or on counts for the very next query.
    EXPECT_EQ(Physics::raycast({0, 0, 0}, {0, 0, 1})->gameObject, b);
    a->setActive(true);
    EXPECT_EQ(Physics::raycast({0, 0, 0}, {0, 0, 1})->gameObject, a);
    destroy(a);
    // Destruction is given a tick to complete before the query, unlike the switches above.
    tick();
    EXPECT_EQ(Physics::raycast({0, 0, 0}, {0, 0, 1})->gameObject, b);
    b->getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(QueryTest, StaticCollidersFollowTheirTransformAtTheNextStep) {
    GameObject* a = box("a", {0, 0, 3}, Vec3(1));
    // Lets the box settle at its first place, so the later step has to move an existing shape.
    tick();
    a->transform().setPosition({10, 0, 3});
    a->transform().setLocalScale(Vec3(2));
    tick(1, 0.02);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
    auto hit = Physics::raycast({10, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // The box now reaches 1 from its centre at z = 3, so the near face is at 2.
    EXPECT_NEAR(hit->distance, 2.0f, 1e-3f); // scaled to 2 x 2 x 2
}

// Geometry that stood still for steps follows a move above it: its parent's, or a new parent's.
TEST_F(QueryTest, StaticCollidersFollowTheirParentAtTheNextStep) {
    GameObject* holder = GameObject::create("holder");
    GameObject* a = box("a", {0, 0, 3}, Vec3(1), 0, &holder->transform());
    tick(3, 0.02);
    holder->transform().setPosition({10, 0, 0});
    // Only the last position may count: the box is expected at x = 20 and not at 10.
    holder->transform().setPosition({20, 0, 0}); // twice between two steps
    tick(1, 0.02);
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(Physics::raycast({20, 0, 0}, {0, 0, 1}));

    GameObject* other = GameObject::create("other");
    other->transform().setPosition({-30, 0, 0});
    // Takes in the new parent's own move first, so that the change of parent alone has to carry
    // the box along.
    tick(1, 0.02);
    // With false the box keeps its local offset (0, 0, 3) and so jumps from x = 20 to x = -30.
    a->transform().setParent(&other->transform(), false);
    tick(1, 0.02);
    EXPECT_FALSE(Physics::raycast({20, 0, 0}, {0, 0, 1}));
    EXPECT_TRUE(Physics::raycast({-30, 0, 0}, {0, 0, 1}));
}

TEST_F(QueryTest, FieldEditsTakeEffectAtTheNextStep) {
    GameObject* a = box("a", {0, 0, 5}, Vec3(1));
    // One box belongs to a rigid body and the other stands alone, so the edits are checked for
    // both ways a shape is held.
    a->addComponent<Rigidbody>()->isKinematic = true;
    GameObject* b = box("b", {3, 0, 5}, Vec3(1));
    tick(1, 0.02);
    for (GameObject* go : {a, b}) {
        auto* c = go->getComponent<BoxCollider>();
        c->size = Vec3(4);
        // Centre 5 - 1 = 4 and half size 2 put the near face at z = 2. The boxes now overlap in x
        // from 1 to 2, and the rays at 0 and 3 each still meet just one.
        c->center = {0, 0, -1};
    }
    tick(1, 0.02);
    EXPECT_NEAR(Physics::raycast({0, 0, 0}, {0, 0, 1})->distance, 2.0f, 1e-3f);
    EXPECT_NEAR(Physics::raycast({3, 0, 0}, {0, 0, 1})->distance, 2.0f, 1e-3f);
    a->getComponent<BoxCollider>()->isTrigger = true;
    b->getComponent<BoxCollider>()->isTrigger = true;
    tick(1, 0.02);
    // The default query ignores triggers, so the same box vanishes here and is found again below
    // with Collide.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
    EXPECT_EQ(Physics::raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, QueryTriggers::Collide)->gameObject, a);
    EXPECT_EQ(Physics::raycast({3, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, QueryTriggers::Collide)->gameObject, b);
}

TEST_F(QueryTest, EachEngineHasItsOwnWorld) {
    box("a", {0, 0, 3}, Vec3(1));
    EXPECT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
    {
        // A new engine becomes the current one while it lives, and the static calls then ask its
        // empty world. The end of the block gives the first engine its place back, as the last
        // check shows.
        Engine other;
        EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
        EXPECT_NE(&PhysicsWorld::current(), &PhysicsWorld::of(*engine_));
    }
    EXPECT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}));
}

// A shape rebuilt at a new scale replaces the old one wherever a body holds it: the compound of
// its rigid body or its own lone object (a trigger riding on a rigid body). A rigid body that comes
// or goes above a collider re-places it, which is when a rescaled shape is rebuilt.
TEST_F(QueryTest, RescaledShapesReplaceTheOldOnesInTheirBodies) {
    struct Case {
        const char* name;
        bool trigger;
        Vec3 scale;
    } cases[] = {{"compound child", false, Vec3(3)},
                 {"trigger on a rigid body", true, Vec3(3)},
                 {"compound child, NaN", false, Vec3(NAN)}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moves each case 20 along x, so that what the earlier cases left behind is out of the
        // ray's way.
        x += 20;
        // The rig starts without a rigid body; adding one to it later is what makes the part below
        // be placed anew.
        GameObject* rig = GameObject::create("rig");
        GameObject* body = GameObject::create("body", &rig->transform());
        body->transform().setPosition({x, 0, 5});
        body->addComponent<Rigidbody>()->isKinematic = true;
        GameObject* part = box("part", {x, 0, 5}, Vec3(1), 0, &body->transform());
        part->getComponent<BoxCollider>()->isTrigger = c.trigger;
        // Collide is needed for the case in which the part is a trigger.
        const auto ray = [&] { return Physics::raycast({x, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, QueryTriggers::Collide); };
        tick(1, 0.02);
        // A box of edge 1 at z = 5 starts at 4.5.
        ASSERT_NEAR(ray()->distance, 4.5f, 1e-3f);

        part->transform().setLocalScale(c.scale);
        auto* above = rig->addComponent<Rigidbody>();
        above->isKinematic = true;
        tick(3, 0.02);
        // For the NaN scale no hit is required or ruled out; the steps just have to get through
        // it.
        if (std::isfinite(c.scale.x)) {
            ASSERT_TRUE(ray());
            // Half of 3 is 1.5, so the face moves forward to 5 - 1.5 = 3.5; 4.5 would mean the old
            // shape is still held.
            EXPECT_NEAR(ray()->distance, 3.5f, 1e-3f) << "the 3 x 3 x 3 box";
        }
        part->transform().setLocalScale(Vec3(1));
        // The upper rigid body going away places the part again, this time at its normal scale.
        destroy(above);
        tick(1, 0.02);
        // Asked of the NaN case as well: a bad scale must not keep the shape from coming back.
        ASSERT_TRUE(ray());
        EXPECT_NEAR(ray()->distance, 4.5f, 1e-3f) << "back to 1 x 1 x 1";
    }
}

} // namespace

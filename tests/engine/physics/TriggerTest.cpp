#include "PhysicsScene.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

#include <algorithm>

using namespace engine;
using namespace physicstest;

namespace {

class TriggerLog : public Component {
public:
    std::vector<std::string> entered;
    bool deactivateVisitor = false;
    void OnTriggerEnter(Collider& other) override {
        entered.push_back(other.gameObject().name());
        if (deactivateVisitor) other.transform().root().gameObject().setActive(false);
    }
};

class TriggerTest : public testsupport::EngineTest {
protected:
    // A static trigger volume around (0, 0, 0).
    GameObject* makeTrigger() {
        GameObject* t = box("trigger", {0, 0, 0}, Vec3(2));
        t->getComponent<BoxCollider>()->isTrigger = true;
        triggerLog = t->addComponent<TriggerLog>();
        return t;
    }
    // A kinematic body of two boxes (one on a child) and a sphere.
    GameObject* makeVisitor(Vec3 at) {
        GameObject* v = box("visitor", at, Vec3(0.5f));
        v->addComponent<SphereCollider>()->radius = 0.3f;
        box("arm", at + Vec3(0.4f, 0, 0), Vec3(0.3f), 0, &v->transform());
        v->addComponent<Rigidbody>()->isKinematic = true;
        visitorLog = v->addComponent<TriggerLog>();
        return v;
    }
    void step(int n = 1) { tick(n, 0.02); }

    TriggerLog* triggerLog = nullptr;
    TriggerLog* visitorLog = nullptr;
};

TEST_F(TriggerTest, OneEnterPerEntryForABodyWithSeveralShapes) {
    makeTrigger();
    GameObject* v = makeVisitor({5, 0, 0});
    box("wall", {0.5f, 0, 0}, Vec3(0.5f)); // static geometry crossing a static trigger sets nothing off
    step(2);
    EXPECT_TRUE(triggerLog->entered.empty());

    for (int entry = 0; entry < 2; ++entry) {
        v->getComponent<Rigidbody>()->movePosition({0, 0, 0}); // every shape ends up inside
        step(3);
        v->getComponent<Rigidbody>()->movePosition({5, 0, 0});
        step(3);
    }
    EXPECT_EQ(triggerLog->entered, (std::vector<std::string>{"visitor", "visitor"}));
    EXPECT_EQ(visitorLog->entered, (std::vector<std::string>{"trigger", "trigger"}));
}

TEST_F(TriggerTest, AppearingInsideCountsAsEntering) {
    GameObject* t = makeTrigger();
    t->setActive(false);
    GameObject* v = makeVisitor({0, 0, 0});
    step(2);
    t->setActive(true); // the trigger appears around a body already there
    step(2);
    EXPECT_EQ(triggerLog->entered, (std::vector<std::string>{"visitor"}));
    v->setActive(false);
    step(2);
    v->setActive(true); // the body appears inside the trigger
    step(2);
    EXPECT_EQ(triggerLog->entered, (std::vector<std::string>{"visitor", "visitor"}));
    EXPECT_EQ(visitorLog->entered, (std::vector<std::string>{"trigger", "trigger"}));
}

TEST_F(TriggerTest, RemovedBodiesReportNothing) {
    makeTrigger();
    GameObject* v = makeVisitor({0, 0, 0});
    step(2);
    ASSERT_EQ(triggerLog->entered.size(), 1u);
    destroy(v);
    step(5);
    EXPECT_EQ(triggerLog->entered.size(), 1u);

    // A trigger that removes what enters it: the visitor, deactivated by the trigger's
    // callback, hears nothing of its own entry.
    triggerLog->deactivateVisitor = true;
    makeVisitor({0, 0, 0});
    step(2);
    EXPECT_EQ(triggerLog->entered.size(), 2u);
    EXPECT_TRUE(visitorLog->entered.empty());
}

// A dynamic body falling through a trigger: the trigger does not stop it.
TEST_F(TriggerTest, TriggersBlockNothing) {
    makeTrigger();
    GameObject* ball = sphere("ball", {0, 3, 0}, 0.25f);
    ball->addComponent<Rigidbody>();
    runFor(1.5);
    EXPECT_EQ(triggerLog->entered, (std::vector<std::string>{"ball"}));
    EXPECT_LT(ball->transform().position().y, -2.0f);
}

} // namespace

// A character's hit zones (one chain of colliders, no rigid body) reaching a trigger that moves
// with a kinematic body: every zone reports itself, the top of the chain too.
TEST_F(TriggerTest, EveryZoneOfAChainEnters) {
    GameObject* t = makeTrigger();
    t->addComponent<Rigidbody>()->isKinematic = true;
    GameObject* character = GameObject::create("character");
    character->transform().setPosition({6, 0, 0});
    GameObject* hips = box("hips", {6, 0, 0}, Vec3(0.3f, 0.2f, 0.2f), 0, &character->transform());
    GameObject* spine = box("spine", {6, 0.3f, 0}, Vec3(0.3f, 0.4f, 0.2f), 0, &hips->transform());
    box("head", {6, 0.7f, 0}, Vec3(0.2f), 0, &spine->transform());
    box("leg", {6, -0.4f, 0}, Vec3(0.1f, 0.4f, 0.1f), 0, &hips->transform());
    step(2);
    character->transform().setPosition({0, 0, 0});
    step(3);
    std::vector<std::string> entered = triggerLog->entered;
    std::sort(entered.begin(), entered.end());
    EXPECT_EQ(entered, (std::vector<std::string>{"head", "hips", "leg", "spine"}));
}

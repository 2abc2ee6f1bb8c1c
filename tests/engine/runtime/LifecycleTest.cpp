/*
 * Runs components through frames and compares the exact order of the hooks they receive. Recorders
 * write into one shared journal, which the fixture empties before each test and which tests clear
 * again to look at a single frame. Time moves only through tick and runFor, so a test chooses how
 * many frames pass and whether a physics step falls into them. Later tests cover deferred
 * destruction, messages, lookups by type and the detection of per-frame hooks.
 */
#include "engine/core/Component.h"
#include "engine/reflect/Registry.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// One list for all recorders, so that the order between different components can be compared too.
std::vector<std::string> journal;

// Records every hook it receives as "<name>.<Hook>".
class Recorder : public Component {
public:
    explicit Recorder(std::string n) : name(std::move(n)) {}
    std::string name;
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void Start() override { note("Start"); }
    void FixedUpdate() override { note("FixedUpdate"); }
    void Update() override { note("Update"); }
    void LateUpdate() override { note("LateUpdate"); }
    void OnDisable() override { note("OnDisable"); }
    void OnDestroy() override { note("OnDestroy"); }
    void note(const char* hook) { journal.push_back(name + "." + hook); }
};

// Answers the message "Hear" with a float.
class Ear : public Component {
public:
    std::vector<float> heard;
    void Hear(float v) { heard.push_back(v); }
};
// Messages are matched by the name registered here, not by the C++ method name.
LONGSHOT_COMPONENT(Ear) { type.op("Hear", &Ear::Hear); }

// A Recorder that, while it wakes, looks itself up by type.
class Echo : public Recorder {
public:
    using Recorder::Recorder;
    bool foundItself = false;
    // This replaces the recording version, so an Echo leaves no Awake entry in the journal. The
    // comparison holds only while no earlier Echo exists in the scene.
    void Awake() override { foundItself = engine::findObjectOfType<Echo>() == this; }
};

class LifecycleTest : public testsupport::EngineTest {
protected:
    // The journal is global and would otherwise carry entries over from the previous test.
    LifecycleTest() { journal.clear(); }
};

TEST_F(LifecycleTest, FirstFrameRunsStartThenPhasesInOrder) {
    GameObject* go = GameObject::create("a");
    go->addComponent<Recorder>("a");
    // Both hooks have run by the time addComponent returns; Start waits for the first frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    journal.clear();
    tick(1, 0.02); // exactly one physics step
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsOfOnePhaseRunInCreationOrder) {
    GameObject* b = GameObject::create("b");
    GameObject* a = GameObject::create("a");
    b->addComponent<Recorder>("b1");
    a->addComponent<Recorder>("a1");
    b->addComponent<Recorder>("b2");
    // This frame uses up the Start calls. Zero seconds also keeps FixedUpdate out of the journal.
    tick(1, 0.0);
    journal.clear();
    tick(1, 0.0);
    // Each phase visits all components before the next phase begins. The order is that of the
    // components, not of their objects: b2 comes after a1 although b was created first.
    EXPECT_EQ(journal, (std::vector<std::string>{"b1.Update", "a1.Update", "b2.Update", "b1.LateUpdate", "a1.LateUpdate",
                                                 "b2.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesAtFirstActivationOnly) {
    GameObject* go = GameObject::create("a");
    go->setActive(false);
    go->addComponent<Recorder>("a");
    tick(2);
    EXPECT_TRUE(journal.empty());
    go->setActive(true);
    go->setActive(false);
    go->setActive(true);
    // Awake is spent on the first activation, so the second one brings OnEnable alone.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, ChildFollowsParentActivation) {
    GameObject* parent = GameObject::create("p");
    GameObject* child = GameObject::create("c", &parent->transform());
    child->addComponent<Recorder>("c");
    parent->setActive(false);
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    child->setActive(false);
    parent->setActive(true); // the child stays off: its own flag is off
    EXPECT_FALSE(child->activeInHierarchy());
    child->setActive(true);
    // Only real changes of the effective state call hooks. Switching the child off under an
    // inactive parent, and then the parent on, adds nothing; the final OnEnable comes from the
    // child's own flag.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsStartAndUpdateUntilEnabled) {
    GameObject* go = GameObject::create("a");
    auto* r = go->addComponent<Recorder>("a");
    r->setEnabled(false);
    tick(2, 0.0);
    // The component was disabled before its first frame, so Start is still owed.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    journal.clear();
    r->setEnabled(true);
    tick(1, 0.0);
    // OnEnable comes from setEnabled itself, and the owed Start follows in the next frame ahead of
    // Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, BatchWakesEverythingAfterTheWholeTreeExists) {
    struct Finder : Component {
        bool sawSibling = false;
        void Awake() override { sawSibling = gameObject().transform().parent()->find("second") != nullptr; }
    };
    // Outside a batch the finder would wake inside addComponent, before "second" exists, and its
    // search would return null.
    world().beginBatch();
    GameObject* root = GameObject::create("root");
    auto* finder = GameObject::create("first", &root->transform())->addComponent<Finder>();
    GameObject::create("second", &root->transform());
    world().endBatch();
    EXPECT_TRUE(finder->sawSibling);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* go = GameObject::create("a");
    GameObject* child = GameObject::create("child", &go->transform());
    go->addComponent<Recorder>("a");
    // These references follow the objects without keeping them alive, so they can be asked after
    // the destruction.
    Ref<GameObject> ref(go), childRef(child);
    tick(1, 0.0);
    journal.clear();
    destroy(go);
    EXPECT_TRUE(ref); // still there until the frame ends
    tick(1, 0.0);
    // An object marked for destruction still gets the rest of its frame, and is disabled before it
    // is destroyed. Its child goes with it.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(childRef);
}

TEST_F(LifecycleTest, DestroyAfterDelayCountsGameTime) {
    GameObject* go = GameObject::create("a");
    Ref<GameObject> ref(go);
    destroy(go, 1.0f);
    // Set after the call to destroy, so the delay must follow the scale as it changes. At half
    // speed 1.9 seconds are 0.95 of game time, and 0.2 more make 1.05, past the delay of 1.
    Time::scale().setBase(0.5f);
    runFor(1.9);
    EXPECT_TRUE(ref);
    runFor(0.2);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, ReferenceToDestroyedComponentReadsNull) {
    GameObject* go = GameObject::create("a");
    auto* r = go->addComponent<Recorder>("a");
    Ref<Recorder> ref(r);
    // A reference converted to the base class must notice the destruction as well.
    Ref<Component> base = ref;
    destroy(r);
    tick();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    // Only the component is gone; the object itself is still there to be asked.
    EXPECT_EQ(go->getComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, MessagesReachRegisteredOperationsOnly) {
    GameObject* go = GameObject::create("a");
    auto* ear = go->addComponent<Ear>();
    go->addComponent<Recorder>("a"); // has no operations: never called, never an error
    go->sendMessage("Hear", 3.0f);
    go->sendMessage("NobodyListens", 4.0f);
    EXPECT_EQ(ear->heard, (std::vector<float>{3.0f}));
    go->setActive(false);
    go->sendMessage("Hear", 5.0f); // an inactive object hears nothing
    EXPECT_EQ(ear->heard, (std::vector<float>{3.0f}));
}

} // namespace

// Scene-wide lookups by type: creation order, active objects unless asked, and always the
// components of now, however often the same type is looked up.
TEST_F(LifecycleTest, LookupsByTypeFollowTheSceneAsItChanges) {
    auto names = [](const std::vector<Recorder*>& found) {
        std::vector<std::string> out;
        for (Recorder* r : found) out.push_back(r->name);
        return out;
    };
    GameObject* a = GameObject::create("a");
    a->addComponent<Recorder>("a");
    a->addComponent<Ear>();
    GameObject* b = GameObject::create("b");
    Recorder* rb = b->addComponent<Recorder>("b");
    EXPECT_EQ(names(findObjectsOfType<Recorder>()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(findObjectOfType<Ear>(), a->getComponent<Ear>());

    b->setActive(false);
    EXPECT_EQ(names(findObjectsOfType<Recorder>()), std::vector<std::string>{"a"});
    EXPECT_EQ(names(findObjectsOfType<Recorder>(true)), (std::vector<std::string>{"a", "b"}));
    b->setActive(true);
    GameObject::create("c")->addComponent<Recorder>("c");
    EXPECT_EQ(names(findObjectsOfType<Recorder>()), (std::vector<std::string>{"a", "b", "c"}));

    destroy(rb);
    destroy(a);
    tick();
    // Inactive objects are included here, so a and b are missing because they were destroyed, not
    // because they were filtered out.
    EXPECT_EQ(names(findObjectsOfType<Recorder>(true)), std::vector<std::string>{"c"});
    EXPECT_EQ(findObjectOfType<Ear>(true), nullptr);

    // Later components of a derived class join lookups made before them, already when they wake.
    auto* echo = GameObject::create("e")->addComponent<Echo>("e");
    EXPECT_TRUE(echo->foundItself);
    // A lookup by base class also returns derived components, here the Echo.
    EXPECT_EQ(names(findObjectsOfType<Recorder>()), (std::vector<std::string>{"c", "e"}));
}

// The world calls only the per-frame hooks a class declares; one inherited from a base below
// Component, one declared private and one of a class made by the registry all count.
class Counting : public Component {
public:
    int updates = 0, lateUpdates = 0;
    void Update() override { ++updates; }
};
class CountingHeir : public Counting {
public:
    void LateUpdate() override { ++lateUpdates; }
};
class Secretive : public Component {
public:
    int fixedUpdates = 0;

private:
    // Private access does not stop a virtual call through the base class, so the hook has to be
    // detected all the same.
    void FixedUpdate() override { ++fixedUpdates; }
};
// The empty body registers no operations; the entry lets the registry find and create the class by
// name.
LONGSHOT_COMPONENT(CountingHeir) {}

TEST_F(LifecycleTest, DeclaredHooksRunHoweverTheyAreDeclared) {
    EXPECT_EQ(phaseHooksOf<Counting>(), Component::kUpdateHook);
    EXPECT_EQ(phaseHooksOf<CountingHeir>(), Component::kUpdateHook | Component::kLateUpdateHook);
    EXPECT_EQ(phaseHooksOf<Secretive>(), Component::kFixedUpdateHook);
    EXPECT_EQ(phaseHooksOf<Component>(), 0);

    GameObject* go = GameObject::create("go");
    auto* heir = go->addComponent<CountingHeir>();
    auto* secretive = go->addComponent<Secretive>();
    // Here the class is known only by its name at run time, so its hooks must be found without the
    // template argument that addComponent gets.
    auto* made = static_cast<CountingHeir*>(go->attach(Registry::instance().find("CountingHeir")->create()));
    // Each frame of 0.02 seconds holds exactly one physics step, so three frames give three calls
    // of every hook.
    tick(3, 0.02);
    for (CountingHeir* c : {heir, made}) {
        EXPECT_EQ(c->updates, 3);
        EXPECT_EQ(c->lateUpdates, 3);
    }
    EXPECT_EQ(secretive->fixedUpdates, 3);
}

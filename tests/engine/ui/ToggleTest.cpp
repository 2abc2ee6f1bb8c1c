/*
 * Checks that toggles in a group act as a set with one on: switching one on switches the other
 * off, and the last one on refuses to go off unless the group allows it. The fixture builds three
 * grouped toggles and counts the notifications of each in changes. A toggle on an inactive object
 * is left out of the group until it comes back.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"
#include "support/EngineFixture.h"

#include <array>

using namespace engine;

namespace {

class ToggleTest : public testsupport::EngineTest {
protected:
    ToggleTest() {
        group = GameObject::create("group")->addComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            GameObject* go = GameObject::create("toggle");
            toggles[i] = go->addComponent<Toggle>();
            toggles[i]->graphic = go->addComponent<Graphic>();
            toggles[i]->setGroup(group);
            // i is captured by value, so each listener keeps its own slot after the loop ends.
            toggles[i]->onValueChanged.addListener([this, i] { ++changes[i]; });
        }
    }
    ToggleGroup* group;
    std::array<Toggle*, 3> toggles{};
    std::array<int, 3> changes{};
};

TEST_F(ToggleTest, GroupKeepsOneOnAndReportsEachChange) {
    auto& [a, b, c] = toggles;
    a->setIsOn(true);
    b->setIsOn(true);
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(c->isOn());
    EXPECT_EQ(changes, (std::array<int, 3>{2, 1, 0})); // a on then off; c never changed
    EXPECT_FALSE(a->graphic->enabled());
    EXPECT_TRUE(b->graphic->enabled());

    b->setIsOn(false); // the only one on must stay on
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(changes[1], 1);

    group->allowSwitchOff = true;
    // A click flips the state, and with switching off allowed the group may now have none on.
    b->click();
    EXPECT_FALSE(b->isOn());
    EXPECT_EQ(changes[1], 2);
}

TEST_F(ToggleTest, WithoutNotifyChangesStateSilently) {
    toggles[0]->setIsOn(true);
    // Drops the notification from the line above, so only the silent change is measured. That
    // silence covers toggle 0 as well, which the group switches off.
    changes = {};
    toggles[2]->setIsOnWithoutNotify(true);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_EQ(changes, (std::array<int, 3>{0, 0, 0}));
}

TEST_F(ToggleTest, InactiveTogglesAreNotMembersAndGroupStartsWithOneOn) {
    toggles[0]->gameObject().setActive(false);
    // Both 0 and 1 end up on after the tick, since the group sees only active toggles and takes 1
    // as its first.
    toggles[0]->setIsOn(true); // outside the group while inactive
    tick();                    // the group's Start switches its first member on
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[2]->isOn());
    toggles[0]->gameObject().setActive(true); // coming back on takes the group over
    EXPECT_FALSE(toggles[1]->isOn());
}

} // namespace

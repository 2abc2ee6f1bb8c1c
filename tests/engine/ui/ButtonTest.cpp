/*
 * Checks that a click reaches the operation listed in onClick only while the button is
 * interactable, enabled and on an active object. The click is made directly and also through the
 * button's reflected "Click" operation.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/Registry.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ClickCounter : public Component {
public:
    int clicks = 0;
    void Count() { ++clicks; }
};
// Registers Count under the name that the onClick entry below uses to find it; the two strings
// must match.
LONGSHOT_COMPONENT(ClickCounter) { type.op("Count", &ClickCounter::Count); }

class ButtonTest : public testsupport::EngineTest {};

TEST_F(ButtonTest, ClickRunsOnClickOnlyWhenInteractableAndActive) {
    GameObject* go = GameObject::create("button");
    auto* button = go->addComponent<Button>();
    auto* counter = GameObject::create("counter")->addComponent<ClickCounter>();
    button->onClick.entries.push_back({Ref<Object>(counter), "Count", {}});

    button->click();
    EXPECT_EQ(counter->clicks, 1);

    // Each block is lifted before the next is set, so every refused click has a single cause.
    button->interactable = false;
    button->click();
    button->interactable = true;
    go->setActive(false);
    button->click();
    go->setActive(true);
    button->setEnabled(false);
    button->click();
    EXPECT_EQ(counter->clicks, 1);

    button->setEnabled(true);
    button->typeInfo()->findOperation("Click")->call(*button, {}); // as content calls it
    EXPECT_EQ(counter->clicks, 2);
}

} // namespace

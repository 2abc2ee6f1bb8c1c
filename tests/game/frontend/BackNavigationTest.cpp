#include "game/frontend/BackNavigation.h"

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/frontend/BackTarget.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// A screen with a BackTarget whose button records its presses.
class BackNavigationTest : public testsupport::EngineTest {
protected:
    BackNavigationTest() { game::BackNavigation::install(engine()); }

    game::BackTarget* screen(const std::string& name, GameObject* parent, bool onFocusLoss = false) {
        GameObject* g = GameObject::create(name, parent ? &parent->transform() : nullptr);
        auto* button = g->addComponent<Button>();
        button->onClick.addListener([this, name] { pressed.push_back(name); });
        auto* target = g->addComponent<game::BackTarget>();
        target->button = button;
        target->onFocusLoss = onFocusLoss;
        return target;
    }

    // A component that reads the back key in its Update, as the main menu does.
    struct KeyReader : Component {
        int seen = 0;
        void Update() override { seen += Input::getKeyDown(KeyCode::Escape) ? 1 : 0; }
    };

    std::vector<std::string> pressed;
};

TEST_F(BackNavigationTest, TheBackKeyGoesToTheTopMostOpenScreenOnly) {
    GameObject* canvas = GameObject::create("Canvas");
    canvas->addComponent<Canvas>();
    auto* reader = GameObject::create("Menu")->addComponent<KeyReader>();
    screen("Play", canvas, true);
    game::BackTarget* dialog = screen("Dialog", canvas);
    GameObject* over = GameObject::create("Over");
    over->addComponent<Canvas>()->sortingOrder = 5;
    game::BackTarget* overlay = screen("Overlay", over);

    auto pressBack = [&] {
        Input::pressKey(KeyCode::Escape);
        tick();
        Input::releaseKey(KeyCode::Escape);
        tick();
    };
    pressBack(); // the canvas drawn last wins, whatever the hierarchy
    overlay->gameObject().setActive(false);
    pressBack(); // then the later sibling
    dialog->gameObject().setActive(false);
    pressBack();
    EXPECT_EQ(pressed, (std::vector<std::string>{"Overlay", "Dialog", "Play"}));
    EXPECT_EQ(reader->seen, 0) << "a key a screen took is not seen again";

    canvas->setActive(false);
    pressBack();
    EXPECT_EQ(reader->seen, 1) << "with no screen open the key reaches the controllers";
}

TEST_F(BackNavigationTest, LosingFocusPausesOnlyThroughAScreenThatAsksForIt) {
    GameObject* canvas = GameObject::create("Canvas");
    canvas->addComponent<Canvas>();
    screen("Play", canvas, true);
    game::BackTarget* pause = screen("Pause", canvas);
    tick();
    Application::setPaused(true); // the pause screen is on top and does not close on focus loss
    Application::setPaused(false);
    EXPECT_TRUE(pressed.empty());
    pause->gameObject().setActive(false);
    Application::setPaused(true);
    EXPECT_EQ(pressed, std::vector<std::string>{"Play"});
    Application::setPaused(false); // coming back does not press anything
    EXPECT_EQ(pressed.size(), 1u);
}

} // namespace

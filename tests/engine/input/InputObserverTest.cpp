/*
 * Installs an observer on the engine's input and compares the words it wrote down with an expected
 * list. The feeds and control operations called from the test body are heard in call order. What a
 * component does inside a frame, or what a click's listener does in turn, must leave no word,
 * since a replay would produce it again by running the same game code. Calls that change nothing
 * are silent too.
 */
#include "engine/input/InputObserver.h"

#include "engine/input/Input.h"
#include "engine/reflect/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/EngineFixture.h"

#include <fmt/format.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes down what it hears, one word each.
class Transcript : public InputObserver {
public:
    std::vector<std::string> heard;
    void axisSet(std::string_view name, float value) override { heard.push_back(fmt::format("axis {} {}", name, value)); }
    void axisDelta(std::string_view name, float delta) override { heard.push_back(fmt::format("drag {} {}", name, delta)); }
    void button(std::string_view name, bool down) override { heard.push_back(fmt::format("{} {}", down ? "down" : "up", name)); }
    void key(KeyCode k, bool down) override { heard.push_back(fmt::format("{} {}", down ? "down" : "up", keyCodeName(k))); }
    void releasedAll() override { heard.push_back("release all"); }
    void deviceChanged(InputDevice d) override { heard.push_back(d == InputDevice::Touch ? "touch" : "other device"); }
    void control(Selectable& c, std::string_view op, const Value& arg) override {
        // Stays empty when the argument holds neither a float nor a string, so a click reads "Play
        // Click" with no trailing space, while a slider gives "Zoom SetValue 20".
        std::string a;
        if (auto* f = std::get_if<float>(&arg)) a = fmt::format(" {}", *f);
        if (auto* s = std::get_if<std::string>(&arg)) a = " " + *s;
        heard.push_back(fmt::format("{} {}{}", c.gameObject().name(), op, a));
    }
};

// Presses the fire button when its Update runs, and moves a slider when its button is clicked:
// the game's own doings, which a recording must not repeat.
class GameSide : public Component {
public:
    // Left unset in the first test, hence the check in Moved.
    Ref<Slider> slider;
    void Update() override { Input::pressButton("Jump"); }
    void Moved() {
        if (slider) slider->setValue(2.0f);
        Input::pressKey(KeyCode::Q);
    }
};
// The button's onClick entry finds the method by this string, so the two spellings must agree.
LONGSHOT_COMPONENT(GameSide) { type.op("Moved", &GameSide::Moved); }

class InputObserverTest : public testsupport::EngineTest {
protected:
    // The body runs after the members are built, so the observer handed over is already a live
    // object.
    InputObserverTest() { engine().input().setObserver(&transcript); }
    Transcript transcript;
};

TEST_F(InputObserverTest, HearsTheFeedsFromOutsideTheFramesOnly) {
    GameObject::create("game")->addComponent<GameSide>();
    Input::pressButton("Fire1");
    Input::releaseButton("Fire1");
    Input::pressKey(KeyCode::LeftShift);
    Input::addAxisDelta("Mouse X", 0.5f);
    Input::setAxis("Horizontal", -1.0f);
    Input::pressKey(KeyCode::None); // no key: nothing to hear
    engine().input().setDevice(InputDevice::Touch);
    engine().input().setDevice(InputDevice::Touch); // no change
    tick(2);                                        // the component presses Jump inside both frames
    // One word stands for the whole release: LeftShift is still held here, yet no "up LeftShift"
    // is expected.
    engine().input().releaseAll();
    const std::vector<std::string> expected{"down Fire1",         "up Fire1", "down LeftShift", "drag Mouse X 0.5",
                                            "axis Horizontal -1", "touch",    "release all"};
    EXPECT_EQ(transcript.heard, expected);
}

TEST_F(InputObserverTest, HearsThePlayersControlOperationsButNotWhatTheyCause) {
    auto* slider = GameObject::create("Zoom")->addComponent<Slider>();
    slider->setMaxValue(60.0f);
    auto* side = GameObject::create("game")->addComponent<GameSide>();
    side->slider = slider;
    auto* button = GameObject::create("Play")->addComponent<Button>();
    button->onClick.entries.push_back({Ref<Object>(side), "Moved", {}});
    auto* toggle = GameObject::create("Music")->addComponent<Toggle>();
    auto* field = GameObject::create("Name")->addComponent<InputField>();
    // Drops whatever the set-up above may have written, so the list starts at the click.
    transcript.heard.clear();

    button->click(); // moves the slider and presses Q itself: only the click is the player's
    slider->setValue(20.0f);
    toggle->click();
    field->setText("Ada");
    field->endEdit();
    button->interactable = false;
    button->click(); // refused: nothing happened
    const std::vector<std::string> expected{"Play Click", "Zoom SetValue 20", "Music Click", "Name SetText Ada", "Name EndEdit"};
    EXPECT_EQ(transcript.heard, expected);
    // The click's listener set 2 first, then the direct call set 20, so 20 is what remains.
    EXPECT_EQ(slider->value(), 20.0f);
}

} // namespace

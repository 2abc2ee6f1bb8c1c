#include "app/desktop/ui/UiInput.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vec2;

// A 1920 × 1080 window, so canvas units are pixels.
class UiInputTest : public testsupport::EngineTest {
protected:
    UiInputTest() : input(states) {
        input.setWindowSize({1920, 1080});
        canvas = GameObject::create("Canvas");
        canvas->addComponent<engine::Canvas>();
    }

    // An element with an image, centred at `centre` (pixels from the bottom left).
    GameObject* element(const char* name, Vec2 centre, Vec2 size, GameObject* parent = nullptr) {
        GameObject* o = GameObject::create(name, &(parent ? parent : canvas)->transform());
        auto* rt = o->addComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->anchoredPosition = centre;
        rt->sizeDelta = size;
        o->addComponent<engine::Image>();
        return o;
    }

    void tap(Vec2 at, Vec2 release) {
        input.pointerDown(1, at);
        input.pointerUp(1, release);
    }

    app::ui::WidgetStates states;
    app::ui::UiInput input;
    GameObject* canvas = nullptr;
};

TEST_F(UiInputTest, ButtonsActOnReleaseOverThemselves) {
    auto* button = element("Play", {500, 500}, {200, 100})->addComponent<engine::Button>();
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });

    EXPECT_TRUE(input.pointerDown(1, {520, 510}));
    EXPECT_TRUE(states.pressed.count(button->instanceId()));
    input.pointerUp(1, {540, 480});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(states.pressed.empty());

    tap({520, 510}, {900, 900}); // dragged off before letting go
    button->interactable = false;
    tap({520, 510}, {520, 510});
    EXPECT_EQ(clicks, 1);

    // Presses beside the button reach the game.
    EXPECT_FALSE(input.pointerDown(2, {100, 100}));
    input.hover({500, 500});
    EXPECT_EQ(states.hovered, 0u); // not interactable
}

TEST_F(UiInputTest, TopMostElementTakesThePress) {
    auto* below = element("Below", {500, 500}, {200, 100})->addComponent<engine::Button>();
    GameObject* panel = element("Panel", {500, 500}, {400, 400});
    int belowClicks = 0;
    below->onClick.addListener([&] { ++belowClicks; });
    EXPECT_TRUE(input.pointerDown(1, {500, 500})); // the opaque panel drawn later covers it
    input.pointerUp(1, {500, 500});
    EXPECT_EQ(belowClicks, 0);

    // An invisible panel and a label let the press through; a label on a button is the button.
    panel->getComponent<engine::Image>()->color.a = 0;
    GameObject* caption = GameObject::create("Caption", &below->transform());
    caption->addComponent<engine::Text>()->text = "Play";
    tap({500, 500}, {500, 500});
    EXPECT_EQ(belowClicks, 1);

    panel->setActive(false);
    below->gameObject().setActive(false);
    EXPECT_FALSE(input.pointerDown(1, {500, 500}));
}

TEST_F(UiInputTest, TogglesFlipAndSlidersFollowThePointer) {
    auto* toggle = element("Sound", {200, 200}, {100, 100})->addComponent<engine::Toggle>();
    tap({200, 200}, {200, 200});
    EXPECT_TRUE(toggle->isOn());

    // Track from x = 1000 to 1400; the handle slides in its parent's rect.
    GameObject* sliderObj = element("Zoom", {1200, 800}, {400, 40});
    GameObject* area = element("Handle Slide Area", {200, 20}, {400, 40}, sliderObj);
    GameObject* handle = element("Handle", {0, 20}, {40, 40}, area);
    auto* slider = sliderObj->addComponent<engine::Slider>();
    slider->handleRect = handle->getComponent<engine::RectTransform>();
    slider->setMinValue(6);
    slider->setMaxValue(60);
    input.pointerDown(1, {1100, 800});
    EXPECT_NEAR(slider->value(), 6 + 54 * 0.25f, 1e-3f);
    input.pointerMove(1, {1500, 900}); // past the end: clamped
    EXPECT_FLOAT_EQ(slider->value(), 60);
    input.pointerMove(2, {1000, 800}); // another pointer does not drag it
    EXPECT_FLOAT_EQ(slider->value(), 60);
    input.pointerUp(1, {1500, 900});
    input.pointerMove(1, {1000, 800});
    EXPECT_FLOAT_EQ(slider->value(), 60);
}

// A slider shown as a display (a health bar: its images take no presses) cannot be dragged nor
// reached with the keys; the button beside it still can.
TEST_F(UiInputTest, ADisplaySliderTakesNoPressNorKeys) {
    GameObject* barObj = element("Health", {300, 1000}, {400, 30});
    GameObject* fill = element("Fill", {200, 15}, {400, 30}, barObj);
    auto* bar = barObj->addComponent<engine::Slider>();
    bar->fillRect = fill->getComponent<engine::RectTransform>();
    bar->setMaxValue(60);
    bar->setValue(20);
    for (GameObject* g : {barObj, fill}) g->getComponent<engine::Image>()->raycastTarget = false;
    auto* pause = element("Pause", {1800, 1000}, {100, 100})->addComponent<engine::Button>();
    input.pointerDown(1, {120, 1000});
    input.pointerMove(1, {490, 1000});
    input.pointerUp(1, {490, 1000});
    EXPECT_FLOAT_EQ(bar->value(), 20) << "not dragged full";
    EXPECT_TRUE(input.navigate({-1, 0}));
    EXPECT_EQ(input.selected(), pause);
    EXPECT_FALSE(input.adjust(10));
    EXPECT_FLOAT_EQ(bar->value(), 20);
}

// With a dialog open over its shade the keys walk the dialog's controls only: the menu's buttons
// under the shade are out of reach, as they are for a pointer, and a selection made before the
// dialog opened no longer acts.
TEST_F(UiInputTest, AnOpenDialogKeepsTheKeys) {
    auto* name = element("Name", {200, 1040}, {400, 60})->addComponent<engine::Button>();
    int behind = 0, ok = 0;
    name->onClick.addListener([&] { ++behind; });
    EXPECT_TRUE(input.navigate({0, -1}));
    ASSERT_EQ(input.selected(), name);
    GameObject* shade = element("Shade", {960, 540}, {1920, 1080});
    auto* okButton = element("OK", {860, 440}, {200, 80}, shade)->addComponent<engine::Button>();
    auto* cancel = element("Cancel", {1060, 440}, {200, 80}, shade)->addComponent<engine::Button>();
    okButton->onClick.addListener([&] { ++ok; });
    EXPECT_EQ(input.selected(), nullptr) << "the menu's button is under the shade";
    EXPECT_FALSE(input.submit());
    input.dropCoveredSelection();
    EXPECT_EQ(states.hovered, 0u) << "nor drawn as selected";
    EXPECT_TRUE(input.navigate({0, -1}));
    EXPECT_EQ(input.selected(), okButton) << "the dialog's top-left control first";
    EXPECT_TRUE(input.navigate({1, 0}));
    EXPECT_EQ(input.selected(), cancel);
    EXPECT_TRUE(input.navigate({0, 1})) << "nothing above on the dialog: the selection stays";
    EXPECT_EQ(input.selected(), cancel);
    EXPECT_TRUE(input.navigate({-1, 0}));
    EXPECT_TRUE(input.submit());
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(behind, 0);
}

// The first key press starts on the screen's main control, not on the name field at the top left;
// a main control a dialog covers does not count, so the dialog's own controls come first.
TEST_F(UiInputTest, TheKeysStartOnTheMainControl) {
    auto* name = element("Name", {200, 1040}, {400, 60})->addComponent<engine::Button>();
    auto* play = element("Play", {960, 700}, {560, 130})->addComponent<engine::Button>();
    element("Quit", {1750, 90}, {260, 90})->addComponent<engine::Button>();
    play->primary = true;
    EXPECT_TRUE(input.navigate({0, -1}));
    EXPECT_EQ(input.selected(), play);
    EXPECT_TRUE(input.navigate({0, 1}));
    EXPECT_EQ(input.selected(), name) << "and walks from there";

    for (Vec2 first : {Vec2{0, -1}, Vec2{1, 0}}) {
        app::ui::UiInput fresh(states);
        fresh.setWindowSize({1920, 1080});
        EXPECT_TRUE(fresh.navigate(first));
        EXPECT_EQ(fresh.selected(), play) << "whichever way the first press points";
    }

    play->interactable = false;
    app::ui::UiInput unmarked(states);
    unmarked.setWindowSize({1920, 1080});
    EXPECT_TRUE(unmarked.navigate({0, -1}));
    EXPECT_EQ(unmarked.selected(), name) << "no main control to start on: the top-left one";
    play->interactable = true;

    GameObject* shade = element("Shade", {960, 540}, {1920, 1080});
    auto* field = element("Field", {960, 560}, {760, 100}, shade)->addComponent<engine::Button>();
    element("Cancel", {1060, 440}, {200, 80}, shade)->addComponent<engine::Button>();
    app::ui::UiInput dialog(states);
    dialog.setWindowSize({1920, 1080});
    EXPECT_TRUE(dialog.navigate({0, -1}));
    EXPECT_EQ(dialog.selected(), field) << "the menu's Play is under the shade";
}

// A vertical slider reads the pointer along its own axis: a zoom slider drawn upright with its
// maximum (the open scope) at the top zooms in as it is dragged down.
TEST_F(UiInputTest, VerticalSlidersFollowThePointerUpAndDown) {
    GameObject* sliderObj = element("Zoom", {200, 540}, {60, 640}); // y from 220 to 860
    GameObject* handle = element("Handle", {30, 0}, {90, 90}, sliderObj);
    auto* slider = sliderObj->addComponent<engine::Slider>();
    slider->direction = engine::SliderDirection::BottomToTop;
    slider->handleRect = handle->getComponent<engine::RectTransform>();
    slider->setMinValue(6);
    slider->setMaxValue(60);
    slider->setValue(60);
    auto* rt = handle->getComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rt->anchorMin.y, 1.0f); // the handle sits at the top
    input.pointerDown(1, {200, 850});
    input.pointerMove(1, {230, 380}); // down, and a little sideways: only the height counts
    EXPECT_NEAR(slider->value(), 6 + 54 * 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(rt->anchorMin.y, 0.25f);
    EXPECT_FLOAT_EQ(rt->anchorMin.x, 0.0f); // its horizontal place is left alone
    input.pointerMove(1, {200, 100});
    EXPECT_FLOAT_EQ(slider->value(), 6);
    input.pointerUp(1, {200, 100});

    slider->direction = engine::SliderDirection::TopToBottom;
    input.pointerDown(1, {200, 860});
    EXPECT_FLOAT_EQ(slider->value(), 6);
    input.pointerUp(1, {200, 860});
}

TEST_F(UiInputTest, TextFieldsTakeTypingUntilConfirmed) {
    GameObject* fieldObj = element("Name", {960, 540}, {600, 80});
    auto* shown = GameObject::create("Text", &fieldObj->transform())->addComponent<engine::Text>();
    auto* field = fieldObj->addComponent<engine::InputField>();
    field->textComponent = shown;
    field->setCharacterLimit(6);
    int ended = 0;
    field->onEndEdit.addListener([&] { ++ended; });

    EXPECT_FALSE(input.typeText("x"));
    tap({960, 540}, {960, 540});
    ASSERT_TRUE(input.editing());
    EXPECT_EQ(states.focusedField, field->instanceId());
    input.typeText("Kes");
    input.typeText("tré");
    input.backspace(); // removes the whole "é"
    EXPECT_EQ(field->text(), "Kestr");
    input.typeText("elwick");
    EXPECT_EQ(field->text(), "Kestre"); // the field's limit
    EXPECT_EQ(shown->text, "Kestre");
    EXPECT_TRUE(input.confirm());
    EXPECT_FALSE(input.editing());
    EXPECT_EQ(ended, 1);

    // A press elsewhere ends an edit as well.
    tap({960, 540}, {960, 540});
    input.pointerDown(1, {10, 10});
    EXPECT_FALSE(input.editing());
    EXPECT_EQ(ended, 2);
}

} // namespace

/*
 * Checks the rectangles computed from anchors, offsets, pivot and size through two levels of
 * parents, and how a canvas scales to a screen. The y axis points up, so a top edge has the larger
 * y.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class RectTransformTest : public testsupport::EngineTest {};

void expectRect(const Rect& r, Vec2 min, Vec2 max) {
    EXPECT_FLOAT_EQ(r.min.x, min.x);
    EXPECT_FLOAT_EQ(r.min.y, min.y);
    EXPECT_FLOAT_EQ(r.max.x, max.x);
    EXPECT_FLOAT_EQ(r.max.y, max.y);
}

TEST_F(RectTransformTest, AnchorsAndOffsetsPlaceElementsInTheirParent) {
    GameObject* canvas = GameObject::create("canvas");
    canvas->addComponent<Canvas>();
    GameObject* panelGo = GameObject::create("panel", &canvas->transform());
    auto* panel = panelGo->addComponent<RectTransform>();
    // Stretched over the right half with a 20-unit margin.
    panel->anchorMin = {0.5f, 0};
    panel->anchorMax = {1, 1};
    // On the default 1920 x 1080 canvas the right half starts at x = 960, so the margins give 980
    // to 1900 across and 20 to 1060 upwards.
    panel->setOffsetMin({20, 20});
    panel->setOffsetMax({-20, -20});
    expectRect(panel->canvasRect(), {980, 20}, {1900, 1060});

    // A fixed-size button pinned 10 units inside the panel's top-left corner.
    auto* button = GameObject::create("button", &panelGo->transform())->addComponent<RectTransform>();
    // The pinned corner is (980, 1060). Moved by (10, -10) it is (990, 1050), and the 200 x 80
    // size extends right and down from there because the pivot is that same corner.
    button->anchorMin = button->anchorMax = {0, 1};
    button->pivot = {0, 1};
    button->sizeDelta = {200, 80};
    button->anchoredPosition = {10, -10};
    expectRect(button->canvasRect(), {990, 970}, {1190, 1050});
    expectRect(button->canvasRect({1280, 720}), {670, 610}, {870, 690});

    auto* c = canvas->getComponent<Canvas>();
    EXPECT_FLOAT_EQ(c->scaleFactor({1280, 720}), 2.0f / 3.0f);
    const Vec2 wide = c->logicalSize({2400, 1080}); // wider than 16:9: wider canvas, height kept closer
    EXPECT_GT(wide.x, 1920);
    EXPECT_LT(wide.y, 1080);
}

} // namespace

#include "app/desktop/ui/UiInput.h"
#include "app/desktop/ui/UiLayout.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/player/HudDisplay.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Rect;

// The play view of a mission as a touch player sees it with everything shown at once (the health
// bar, the survival boxes, the rifle's name, the zoom level): no control or readout may cover
// another, nor leave the window, on a 16:9, a 4:3 or a 21:9 screen.
class HudLayoutTest : public testsupport::EngineTest {
protected:
    HudLayoutTest() { engine::ContentPaths::setRoot(std::filesystem::path(LONGSHOT_SOURCE_DIR) / "content"); }

    GameObject* find(GameObject& root, const char* name) {
        engine::Transform* t = root.transform().findDeep(name);
        EXPECT_NE(t, nullptr) << name;
        return t ? &t->gameObject() : nullptr;
    }
};

bool overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

void expectNoOverlap(GameObject& root, const std::vector<const char*>& names, engine::Vec2 window) {
    std::vector<std::pair<std::string, Rect>> rects;
    for (const char* name : names) {
        engine::Transform* t = root.transform().findDeep(name);
        ASSERT_NE(t, nullptr) << name;
        const auto* canvas = t->gameObject().getComponentInParent<engine::Canvas>(true);
        ASSERT_NE(canvas, nullptr) << name;
        const Rect r = app::ui::pixelRect(t->gameObject(), app::ui::canvasSpace(*canvas, window));
        EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max.x <= window.x && r.max.y <= window.y) << name << " leaves the window";
        rects.emplace_back(name, r);
    }
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const std::string& a = rects[i].first;
            const std::string& b = rects[j].first;
            // The handle slides inside its own track; the magnification shows in the hint's place.
            const auto pair = [&](const char* x, const char* y) { return (a == x && b == y) || (a == y && b == x); };
            if (pair("ZoomSlider", "ZoomHandle") || pair("ZoomLevel", "ZoomHint")) continue;
            // The controls prompt shows once, over a profile's first mission; at 4:3 it reaches the banner.
            if (pair("ControlsPrompt", "AdBanner")) continue;
            EXPECT_FALSE(overlap(rects[i].second, rects[j].second)) << a << " covers " << b;
        }
}

TEST_F(HudLayoutTest, NoPlayControlCoversAnotherAtAnyCommonAspect) {
    GameObject* mission = engine::instantiate("Mission/Mission");
    ASSERT_NE(mission, nullptr);
    // The play banner is the advertising template's, spawned beside the mission.
    ASSERT_NE(engine::instantiate("Services/AdsManager", &mission->transform()), nullptr);
    const std::vector<const char*> shown{"GameplayScreen", "Health",         "HealthSlider", "PrisonerInfoBG",
                                         "HighScoreBox",   "BreathTouch",    "FireButton",   "RifleName",
                                         "ZoomLevel",      "ControlsPrompt", "AdBanner"};
    for (const char* name : shown)
        if (GameObject* g = find(*mission, name)) g->setActive(true);
    // The zoom slider's handle reaches past either end of its track.
    const std::vector<const char*> checked{"TimeBar",        "PauseButton",    "GameplayHint",  "Health",     "HealthSlider",
                                           "PrisonerInfoBG", "HighScoreBox",   "ZoomSlider",    "ZoomHandle", "ZoomLevel",
                                           "ZoomHint",       "BreathButton",   "FireButton",    "Ammo",       "RifleName",
                                           "Captions",       "ControlsPrompt", "OutlineButton", "AdBanner"};
    auto* display = find(*mission, "ScopeHud")->getComponent<game::HudDisplay>();
    ASSERT_NE(display, nullptr);
    auto* zoom = find(*mission, "ZoomSlider")->getComponent<engine::Slider>();
    ASSERT_NE(zoom, nullptr);
    // The content's own layout, a left hand, and the largest buttons either way round.
    for (auto [leftHanded, buttons] : {std::pair{false, 1.0f}, {true, 1.0f}, {false, 1.3f}, {true, 1.3f}}) {
        display->layOut(leftHanded, buttons);
        for (const float value : {zoom->maxValue(), zoom->minValue()}) {
            zoom->setValue(value);
            for (engine::Vec2 window : {engine::Vec2{1920, 1080}, {1440, 1080}, {2520, 1080}, {1280, 720}, {1024, 768}}) {
                SCOPED_TRACE(std::string(leftHanded ? "left" : "right") + "-handed, buttons " + std::to_string(buttons) +
                             ", zoom " + std::to_string(value) + ", " + std::to_string(static_cast<int>(window.x)) + "x" +
                             std::to_string(static_cast<int>(window.y)));
                expectNoOverlap(*mission, checked, window);
            }
        }
    }
}

// The hurt look (the blood vignette and the flash of a hit) lies over the whole view: presses go
// through it, so a click still fires and the zoom slider still drags while hurt.
TEST_F(HudLayoutTest, TheHurtOverlaysLetPressesThrough) {
    GameObject* mission = engine::instantiate("Mission/Mission");
    ASSERT_NE(mission, nullptr);
    for (const char* name : {"GameplayScreen", "BloodOverlay", "DamageEffect"})
        if (GameObject* g = find(*mission, name)) {
            g->setActive(true);
            if (auto* image = g->getComponent<engine::Image>()) image->setEnabled(true);
        }
    app::ui::WidgetStates states;
    app::ui::UiInput input(states);
    const engine::Vec2 window{1280, 720};
    input.setWindowSize(window);
    bool blocked = true;
    EXPECT_EQ(input.controlAt({640, 360}, &blocked), nullptr);
    EXPECT_FALSE(blocked) << "a press on the view is the game's";
    GameObject* zoom = find(*mission, "ZoomSlider");
    ASSERT_NE(zoom, nullptr);
    const auto* canvas = zoom->getComponentInParent<engine::Canvas>(true);
    const engine::Rect track = app::ui::pixelRect(*zoom, app::ui::canvasSpace(*canvas, window));
    EXPECT_EQ(input.controlAt((track.min + track.max) * 0.5f), zoom->getComponent<engine::Slider>());
}

// Through the scope the banner stays off the lens and its rim (the scope image's whole circle),
// on every common screen shape.
TEST_F(HudLayoutTest, ThePlayBannerClearsTheScopeLens) {
    GameObject* mission = engine::instantiate("Mission/Mission");
    ASSERT_NE(mission, nullptr);
    ASSERT_NE(engine::instantiate("Services/AdsManager", &mission->transform()), nullptr);
    for (const char* name : {"GameplayScreen", "Scope", "AdBanner"})
        if (GameObject* g = find(*mission, name)) g->setActive(true);
    const auto rectOf = [&](const char* name, engine::Vec2 window) {
        GameObject* g = find(*mission, name);
        const auto* canvas = g ? g->getComponentInParent<engine::Canvas>(true) : nullptr;
        return canvas ? app::ui::pixelRect(*g, app::ui::canvasSpace(*canvas, window)) : Rect{};
    };
    for (engine::Vec2 window : {engine::Vec2{1920, 1080}, {1280, 720}, {1440, 1080}, {1024, 768}, {2340, 1080}, {2520, 1080}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(window.x)) + "x" + std::to_string(static_cast<int>(window.y)));
        const Rect lens = rectOf("Scope", window), banner = rectOf("AdBanner", window);
        const engine::Vec2 c = lens.center();
        const engine::Vec2 nearest{std::clamp(c.x, banner.min.x, banner.max.x), std::clamp(c.y, banner.min.y, banner.max.y)};
        const float radius = 0.5f * std::min(lens.size().x, lens.size().y);
        EXPECT_GE(std::hypot(nearest.x - c.x, nearest.y - c.y), radius * 1.03f); // with a visible gap
    }
}

// Through the scope nothing of the play display lies on the lens or its rim (the scope image's
// whole circle) on a 16:9 or a 4:3 screen, for either hand and the largest buttons: the mission's
// state, the rifle's rounds and name, the captions and every control keep to the sides and corners.
TEST_F(HudLayoutTest, NothingInThePlayDisplayLiesOverTheLens) {
    GameObject* mission = engine::instantiate("Mission/Mission");
    ASSERT_NE(mission, nullptr);
    ASSERT_NE(engine::instantiate("Services/AdsManager", &mission->transform()), nullptr);
    const std::vector<const char*> items{"TimeBar",      "PauseButton",    "OutlineButton", "Health",
                                         "HealthSlider", "PrisonerInfoBG", "HighScoreBox",  "ZoomSlider",
                                         "ZoomHandle",   "ZoomLevel",      "BreathButton",  "FireButton",
                                         "Ammo",         "RifleName",      "Captions",      "AdBanner"};
    for (const char* name : {"GameplayScreen", "Scope", "Health", "HealthSlider", "PrisonerInfoBG", "HighScoreBox", "BreathTouch",
                             "FireButton", "RifleName", "ZoomLevel", "AdBanner"})
        if (GameObject* g = find(*mission, name)) g->setActive(true);
    auto* display = find(*mission, "ScopeHud")->getComponent<game::HudDisplay>();
    auto* zoom = find(*mission, "ZoomSlider")->getComponent<engine::Slider>();
    ASSERT_TRUE(display && zoom);
    const auto rectOf = [&](const char* name, engine::Vec2 window) {
        GameObject* g = find(*mission, name);
        const auto* canvas = g ? g->getComponentInParent<engine::Canvas>(true) : nullptr;
        return canvas ? app::ui::pixelRect(*g, app::ui::canvasSpace(*canvas, window)) : Rect{};
    };
    for (auto [leftHanded, buttons] : {std::pair{false, 1.0f}, {true, 1.0f}, {false, 1.3f}, {true, 1.3f}}) {
        display->layOut(leftHanded, buttons);
        for (const float value : {zoom->maxValue(), zoom->minValue()}) {
            zoom->setValue(value);
            for (engine::Vec2 window : {engine::Vec2{1920, 1080}, {1280, 720}, {1440, 1080}, {1024, 768}}) {
                const Rect lens = rectOf("Scope", window);
                const engine::Vec2 c = lens.center();
                const float radius = 0.5f * std::min(lens.size().x, lens.size().y);
                for (const char* name : items) {
                    SCOPED_TRACE(std::string(name) + (leftHanded ? ", left-handed" : "") + ", buttons " +
                                 std::to_string(buttons) + ", " + std::to_string(static_cast<int>(window.x)) + "x" +
                                 std::to_string(static_cast<int>(window.y)));
                    const Rect r = rectOf(name, window);
                    const engine::Vec2 nearest{std::clamp(c.x, r.min.x, r.max.x), std::clamp(c.y, r.min.y, r.max.y)};
                    EXPECT_GE(std::hypot(nearest.x - c.x, nearest.y - c.y), radius);
                }
            }
        }
    }
}

} // namespace

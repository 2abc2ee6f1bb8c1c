/*
 * Smooths the unscaled frame time and writes it each frame to the Text on the same object,
 * together with its style and placement. The average keeps running even when there is no Text.
 */
#include "game/player/FPSDisplay.h"

#include "engine/reflect/Registry.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game {

void FPSDisplay::Update() {
    // Moves a tenth of the way to the newest frame time, which hides single spikes. From zero,
    // steady 16.7 ms frames read about 1.7, then 3.2, and climb from there.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    engine::Text* text = gameObject().getComponent<engine::Text>();
    if (!text) return;
    const int h = engine::Screen::height();
    text->setText(label());
    // Whole-number division rounds down: a height of 1080 gives a font size of 43 and a strip of
    // 21.
    text->fontSize = h * 4 / 100;
    text->alignment = engine::TextAlignment::UpperCenter;
    text->color = {0.0f, 0.0f, 0.5f, 1.0f};
    // The whole width, a strip of 2 % of the height at the top.
    if (auto* rect = gameObject().getComponent<engine::RectTransform>()) {
        rect->anchorMin = {0.0f, 1.0f};
        rect->anchorMax = {1.0f, 1.0f};
        rect->pivot = {0.5f, 1.0f};
        rect->anchoredPosition = {0.0f, 0.0f};
        rect->sizeDelta = {0.0f, static_cast<float>(h * 2 / 100)};
    }
}

std::string FPSDisplay::label() const {
    // Before the first update the average is zero, which would divide by zero.
    const float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, fps);
}

LONGSHOT_COMPONENT(FPSDisplay) {}

} // namespace game

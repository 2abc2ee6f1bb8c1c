#include "app/desktop/ui/TouchControls.h"

#include "app/desktop/ui/UiRenderer.h"
#include "engine/input/KeyCode.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "game/frontend/SliderSettings.h"
#include "kits/weapon/PlayerMotor.h"

namespace app::ui {

namespace {

engine::Slider* zoomSlider() {
    auto* settings = engine::findObjectOfType<game::SliderSettings>();
    return settings ? settings->slider.get() : nullptr;
}

// The breath button acts as the scene's own breath control would: every active component that
// offers "OffNoise" gets the call.
void holdBreath() {
    for (engine::Component* c : engine::findObjectsOfType<engine::Component>())
        if (const engine::TypeInfo* type = c->typeInfo(); type && c->enabled())
            if (const engine::OperationInfo* op = type->findOperation("OffNoise"); op && op->arg == engine::ArgKind::None)
                op->call(*c, {});
}

} // namespace

bool TouchControls::active() const { return enabled_ && engine::findObjectOfType<kits::PlayerMotor>() != nullptr; }

TouchControls::Circle TouchControls::fireButton() const {
    return {{window_.x - 0.17f * window_.y, 0.22f * window_.y}, 0.1f * window_.y};
}
TouchControls::Circle TouchControls::breathButton() const {
    return {{window_.x - 0.4f * window_.y, 0.12f * window_.y}, 0.07f * window_.y};
}
engine::Rect TouchControls::zoomTrack() const {
    return {{0.07f * window_.y, 0.18f * window_.y}, {0.13f * window_.y, 0.78f * window_.y}};
}

bool TouchControls::pointerDown(PointerId pointer, engine::Vec2 at, engine::VirtualInput& input, bool overInterface) {
    if (!active()) return false;
    Role role = Role::Look;
    if (fireButton().contains(at)) {
        role = Role::Fire;
        input.pressButton(engine::VirtualInput::kFire1);
    } else if (breathButton().contains(at)) {
        role = Role::Breath;
        input.pressKey(engine::KeyCode::LeftShift);
        holdBreath();
    } else if (zoomSlider() && zoomTrack().contains(at)) {
        role = Role::Zoom;
        zoomTo(at);
    } else if (overInterface) {
        return false;
    }
    pointers_[pointer] = {role, at};
    return true;
}

void TouchControls::pointerMove(PointerId pointer, engine::Vec2 at, engine::VirtualInput& input) {
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) return;
    Pointer& p = it->second;
    if (p.role == Role::Look) {
        const engine::Vec2 d = (at - p.last) * lookScale();
        input.addAxisDelta(engine::VirtualInput::kMouseX, d.x);
        input.addAxisDelta(engine::VirtualInput::kMouseY, d.y);
    } else if (p.role == Role::Zoom) {
        zoomTo(at);
    }
    p.last = at;
}

bool TouchControls::pointerUp(PointerId pointer, engine::VirtualInput& input) {
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) return false;
    if (it->second.role == Role::Fire) input.releaseButton(engine::VirtualInput::kFire1);
    if (it->second.role == Role::Breath) input.releaseKey(engine::KeyCode::LeftShift);
    pointers_.erase(it);
    return true;
}

void TouchControls::cancel(engine::VirtualInput& input) {
    while (!pointers_.empty()) pointerUp(pointers_.begin()->first, input);
}

void TouchControls::zoomTo(engine::Vec2 at) const {
    engine::Slider* slider = zoomSlider();
    if (!slider) return;
    const engine::Rect track = zoomTrack();
    // The top of the track is the open scope (the slider's maximum); pulling down zooms in.
    slider->setNormalizedValue(std::clamp((at.y - track.min.y) / track.size().y, 0.0f, 1.0f));
}

void TouchControls::draw(UiRenderer& ui) const {
    if (!active()) return;
    auto held = [&](Role role) {
        for (const auto& [id, p] : pointers_)
            if (p.role == role) return true;
        return false;
    };
    auto button = [&](const Circle& c, const char* label, std::uint64_t id, bool down) {
        const engine::Rect r{c.centre - engine::Vec2(c.radius), c.centre + engine::Vec2(c.radius)};
        ui.drawRect(r, {0.05f, 0.07f, 0.09f, down ? 0.55f : 0.35f}, "builtin:circle");
        ui.drawRect(r, {1, 1, 1, down ? 0.9f : 0.6f}, "builtin:ring");
        ui.drawText(id, label, r, c.radius * 0.38f, engine::TextAlignment::MiddleCenter, {1, 1, 1, 0.9f});
    };
    button(fireButton(), "FIRE", 1, held(Role::Fire));
    button(breathButton(), "BREATH", 2, held(Role::Breath));
    if (engine::Slider* slider = zoomSlider()) {
        const engine::Rect track = zoomTrack();
        ui.drawRect(track, {0.05f, 0.07f, 0.09f, 0.4f});
        const float y = track.min.y + track.size().y * slider->normalizedValue();
        const float half = track.size().x * 0.75f;
        ui.drawRect({{track.center().x - half, y - half}, {track.center().x + half, y + half}},
                    {1, 1, 1, held(Role::Zoom) ? 0.95f : 0.7f}, "builtin:circle");
        ui.drawText(3, "ZOOM", {{track.min.x - half * 2, track.max.y + half}, {track.max.x + half * 2, track.max.y + half * 3}},
                    half * 0.8f, engine::TextAlignment::MiddleCenter, {1, 1, 1, 0.8f});
    }
}

} // namespace app::ui

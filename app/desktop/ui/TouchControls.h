#pragma once

#include "engine/core/Math.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <map>

namespace app::ui {

class UiRenderer;

// The on-screen controls of play on a touch screen (or with the mouse acting as a finger): drag
// anywhere free to look, a fire button, a breath button and the scope's zoom slider. Shown while
// a player is in the scene and the controls are switched on. Window pixels, y up.
class TouchControls {
public:
    using PointerId = std::int64_t;

    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    // On when enabled and a player is in play this frame.
    bool active() const;
    void setWindowSize(engine::Vec2 size) { window_ = size; }

    // True when the press starts one of the controls (buttons, slider or a look drag).
    bool pointerDown(PointerId pointer, engine::Vec2 at, engine::VirtualInput& input, bool overInterface);
    void pointerMove(PointerId pointer, engine::Vec2 at, engine::VirtualInput& input);
    bool pointerUp(PointerId pointer, engine::VirtualInput& input);
    void cancel(engine::VirtualInput& input);
    bool holds(PointerId pointer) const { return pointers_.count(pointer) > 0; }

    void draw(UiRenderer& ui) const;

    // Layout, exposed for drawing and tests.
    struct Circle {
        engine::Vec2 centre;
        float radius;
        bool contains(engine::Vec2 p) const { return glm::distance(p, centre) <= radius; }
    };
    Circle fireButton() const;
    Circle breathButton() const;
    engine::Rect zoomTrack() const;
    // Look-axis units per pixel of drag, so a drag across the screen turns the same on any size.
    float lookScale() const { return 0.1f * 1080.0f / std::max(window_.y, 1.0f); }

private:
    enum class Role { Look, Fire, Breath, Zoom };
    struct Pointer {
        Role role;
        engine::Vec2 last;
    };

    void zoomTo(engine::Vec2 at) const;

    bool enabled_ = false;
    engine::Vec2 window_{1280, 720};
    std::map<PointerId, Pointer> pointers_;
};

} // namespace app::ui

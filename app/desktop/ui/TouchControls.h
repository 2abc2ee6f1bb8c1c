#pragma once

#include "engine/core/Math.h"
#include "engine/input/VirtualInput.h"

#include <cstdint>
#include <map>

namespace app::ui {

// Looking around on a touch screen (or with the mouse acting as a finger): a drag that starts on
// no control of the interface turns the view. The fire, breath and zoom controls themselves are
// the scene's own interface elements. On while a player is in the scene and touch is the device
// in use. Window pixels, y up.
class TouchControls {
public:
    using PointerId = std::int64_t;

    // --touch: touch is the device in use whatever else is plugged in.
    void setForced(bool on) { forced_ = on; }
    bool forced() const { return forced_; }
    // On when touch is the device in use and a player is in play this frame.
    bool active() const;
    void setWindowSize(engine::Vec2 size) { window_ = size; }

    // True when the press starts a look drag (it landed on no control).
    bool pointerDown(PointerId pointer, engine::Vec2 at, bool overInterface);
    void pointerMove(PointerId pointer, engine::Vec2 at, engine::VirtualInput& input);
    bool pointerUp(PointerId pointer);
    void cancel();
    bool holds(PointerId pointer) const { return pointers_.count(pointer) > 0; }

    // Look-axis units per pixel of drag, so a drag across the screen turns the same on any size.
    float lookScale() const { return 0.1f * 1080.0f / std::max(window_.y, 1.0f); }

private:
    bool forced_ = false;
    engine::Vec2 window_{1280, 720};
    std::map<PointerId, engine::Vec2> pointers_; // last position of each look drag
};

} // namespace app::ui

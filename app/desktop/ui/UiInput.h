#pragma once

#include "app/desktop/ui/UiLayout.h"
#include "app/desktop/ui/WidgetStates.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class Selectable;
}

namespace app::ui {

// Routes pointers (the mouse and each finger) and typing to the interface's controls. A press
// goes to the top-most control under it: a button or toggle acts when released over the same
// control, a slider follows the pointer while held, a text field takes the keyboard until it is
// confirmed, cancelled or another press lands elsewhere. Pointers in window pixels, y up.
class UiInput {
public:
    using PointerId = std::int64_t;

    explicit UiInput(WidgetStates& states) : states_(&states) {}
    void setWindowSize(engine::Vec2 size) { window_ = size; }

    // True when the press landed on the interface (a control or an opaque panel), so the game's
    // look and fire controls must not see it.
    bool pointerDown(PointerId pointer, engine::Vec2 at);
    void pointerMove(PointerId pointer, engine::Vec2 at);
    // True when this pointer's press had gone to the interface.
    bool pointerUp(PointerId pointer, engine::Vec2 at);
    void hover(engine::Vec2 at);
    // All pointers lifted without acting (focus lost).
    void cancelPointers();
    bool holds(PointerId pointer) const { return presses_.count(pointer) > 0; }

    // A controller or the arrow keys walk the controls: the selection moves to the nearest
    // interactable control in `direction` (the first move picks the screen's main control, or the
    // top-left one where none is marked `primary`), submit() acts as a tap on it, adjust() moves a
    // selected slider by tenths of its range. The selection shows as the hovered control. Only
    // controls a pointer could press are walked: an open dialog's shade keeps the keys on the dialog.
    bool navigate(engine::Vec2 direction);
    bool submit();
    bool adjust(float tenths);
    engine::Selectable* selected() const;
    // Once a dialog covers the selected control (or it goes), it is no longer shown as selected.
    void dropCoveredSelection();

    bool editing() const;
    // Typing into the focused field; false when no field is focused.
    bool typeText(const std::string& utf8);
    bool backspace();
    bool confirm(); // Return: ends the edit
    bool cancel();  // Escape: ends the edit too, keeping the text

    // The control under a point (null for none or for an opaque panel), and whether anything of
    // the interface is there at all.
    engine::Selectable* controlAt(engine::Vec2 at, bool* blocked = nullptr) const;

private:
    struct Press {
        engine::Ref<engine::Selectable> target;
        bool onInterface = false;
    };

    void dragSlider(engine::Selectable& control, engine::Vec2 at) const;
    bool reachable(engine::Selectable& control) const;
    void endEdit();
    void activate(engine::Selectable* target);

    WidgetStates* states_;
    engine::Vec2 window_{1280, 720};
    std::map<PointerId, Press> presses_;
    engine::Ref<engine::Selectable> focused_;
    engine::Ref<engine::Selectable> selected_;
};

} // namespace app::ui

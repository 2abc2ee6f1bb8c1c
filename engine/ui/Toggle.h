#pragma once

#include "engine/core/EventList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch, optionally one of a group of which at most one is on. `graphic` (the check
// mark) is enabled exactly while the toggle is on.
class Toggle : public Selectable {
public:
    EventList onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Sets the state and runs onValueChanged if it changed. In a group that must keep one toggle
    // on, switching off the only one that is on is refused.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    // The player's tap: flips the state when interactable.
    void click();

    ToggleGroup* group() const { return group_.get(); }
    // Joins a group (or none); a toggle that is on turns the group's others off.
    void setGroup(ToggleGroup* group);

    void Awake() override;
    void OnEnable() override;

private:
    friend struct ToggleFields;
    void set(bool on, bool notify);
    void updateGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

} // namespace engine

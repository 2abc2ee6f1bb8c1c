#pragma once

#include <cstdint>
#include <set>

namespace app::ui {

// What the pointer is doing to the interface's controls, by component instance id: read by the
// drawing to tint hovered and pressed controls and to show the caret of the focused text field.
struct WidgetStates {
    std::uint64_t hovered = 0;
    std::set<std::uint64_t> pressed; // one per pointer holding a control
    std::uint64_t focusedField = 0;  // InputField being typed into
};

} // namespace app::ui

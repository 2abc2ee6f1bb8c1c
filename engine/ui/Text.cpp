/*
 * Registers the label's fields, its SetText op and the names of the nine alignments, so that
 * reflection can reach them. It holds no layout or drawing logic.
 */
#include "engine/ui/Text.h"

#include "engine/reflect/Registry.h"

namespace engine {

// The variable exists so that the registration runs during static initialisation. The numbers must
// follow the enumerators of TextAlignment, which go row by row from the top with three columns
// each: MiddleRight is 1 * 3 + 2 = 5.
[[maybe_unused]] static const bool alignmentRegistered = registerEnum<TextAlignment>("TextAlignment", {{"UpperLeft", 0},
                                                                                                       {"UpperCenter", 1},
                                                                                                       {"UpperRight", 2},
                                                                                                       {"MiddleLeft", 3},
                                                                                                       {"MiddleCenter", 4},
                                                                                                       {"MiddleRight", 5},
                                                                                                       {"LowerLeft", 6},
                                                                                                       {"LowerCenter", 7},
                                                                                                       {"LowerRight", 8}});

LONGSHOT_COMPONENT(Text) {
    // The Graphic base brings in colour and raycastTarget. range applies to the field declared
    // just before it, here fontSize, so the order of this chain matters.
    type.base<Graphic>()
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .range(1, 512)
        .field("alignment", &Text::alignment)
        .field("font", &Text::font)
        .op("SetText", &Text::setText);
}

} // namespace engine

/*
 * Finds the text component on its own object and sets it to one space when ShowTip runs.
 */
#include "game/frontend/Tips.h"

#include "engine/reflect/Registry.h"

namespace game {

void Tips::ShowTip() {
    text = gameObject().getComponent<engine::Text>();
    if (text) text->text.assign(1, ' '); // a single blank
}

LONGSHOT_COMPONENT(Tips) { type.field("tips", &Tips::tips).op("ShowTip", &Tips::ShowTip); }

} // namespace game

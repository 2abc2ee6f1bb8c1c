/*
 * Gives the Text on the same object the font theFont on each enabling, if there is one.
 */
#include "game/frontend/FontFix.h"

#include "engine/reflect/Registry.h"
#include "engine/ui/Text.h"

namespace game {

void FontFix::OnEnable() {
    if (auto* label = gameObject().getComponent<engine::Text>()) label->font = theFont;
}

LONGSHOT_COMPONENT(FontFix) { type.field("theFont", &FontFix::theFont); }

} // namespace game

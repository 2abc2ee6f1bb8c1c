/*
 * Switches outline components on the objects of the damage managers it finds, following a flag
 * passed in on each call.
 */
#include "game/mission/EnemyOutlines.h"

#include "engine/render/Outline.h"
#include "engine/runtime/Engine.h"
#include "game/opponents/DamageManager.h"

namespace game {

void EnemyOutlines::follow(bool on) {
    // The first off call still gets through, as shown_ is true until the next line, and clears the
    // outlines.
    if (!on && !shown_) return;
    shown_ = on;
    for (DamageManager* npc : engine::findObjectsOfType<DamageManager>()) {
        const bool enemy = npc->npcType == NPCType::Enemy || npc->npcType == NPCType::EnemyAi;
        const bool outlined = on && enemy && !npc->isDead && npc->hp > 0;
        auto* outline = npc->gameObject().getComponent<engine::Outline>();
        if (!outline && !outlined) continue;
        if (!outline) outline = npc->gameObject().addComponent<engine::Outline>();
        outline->setEnabled(outlined);
    }
}

} // namespace game

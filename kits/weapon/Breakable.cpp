/*
 * Swaps a prop for its broken copy, once.
 */
#include "kits/weapon/Breakable.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "kits/core/TemplateSpawner.h"

namespace kits {

void Breakable::breakObject() {
    if (broken_) return;
    // Set before spawning, so a nested call returns at once.
    broken_ = true;
    const engine::Transform& t = transform();
    if (engine::GameObject* copy = TemplateSpawner::spawn(brokenVersion, t.position(), t.rotation(), t.parent())) {
        // The copy shares the prop's parent, so equal local scale means equal size, and hiding the
        // prop below does not hide the pieces.
        copy->transform().setLocalScale(t.localScale());
        pieces_ = copy;
        if (brokenLifeTime > 0.0f) engine::destroy(copy, brokenLifeTime);
    }
    if (deactivateOnBreak) gameObject().setActive(false);
}

LONGSHOT_COMPONENT(Breakable) {
    type.field("brokenVersion", &Breakable::brokenVersion)
        .field("deactivateOnBreak", &Breakable::deactivateOnBreak)
        .field("brokenLifeTime", &Breakable::brokenLifeTime)
        .op("breakObject", &Breakable::breakObject);
}

} // namespace kits

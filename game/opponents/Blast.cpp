/*
 * Deals an explosion's harm once, when the component starts. For each living character other than
 * the player it finds the nearest active hit zone, turns that distance into damage, and applies it
 * with an outward push. Distance is measured to the zone's box and not to the character's root, so
 * a limb within reach is enough.
 */
#include "game/opponents/Blast.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Slider.h"
#include "game/opponents/DamageManager.h"
#include "kits/bullet/HitReceiver.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

constexpr float kMaxRadius = 200.0f;

// A null zone means the character's root was used; the huge starting distance lets the first zone
// win.
struct Nearest {
    engine::GameObject* zone = nullptr;
    engine::Vec3 at{0.0f};
    float distance = std::numeric_limits<float>::max();
};

// The point of a zone nearest `centre`: on its collider's box, else its origin.
engine::Vec3 closestPoint(const kits::HitReceiver& zone, engine::Vec3 centre) {
    const auto* collider = zone.gameObject().getComponent<engine::Collider>();
    if (!collider || !collider->enabled()) return zone.transform().position();
    const engine::Bounds box = collider->bounds();
    // A centre inside the box is returned unchanged, giving distance 0 and so a kill.
    return glm::clamp(centre, box.min(), box.max());
}

// The character's hit zone nearest `centre`; its root when it has none.
Nearest nearestPart(DamageManager& dm, engine::Vec3 centre) {
    Nearest n;
    for (const engine::Ref<kits::HitReceiver>& r : dm.hitBodies) {
        if (!r || !r->gameObject().activeInHierarchy()) continue;
        const engine::Vec3 at = closestPoint(*r, centre);
        if (const float d = glm::distance(at, centre); d < n.distance) n = {&r->gameObject(), at, d};
    }
    if (!n.zone) n = {nullptr, dm.transform().position(), glm::distance(dm.transform().position(), centre)};
    return n;
}

} // namespace

int Blast::damageAt(const DamageManager& dm, float distance) const {
    // Keeping hurt at or above kill means the division below is reached only when hurt is strictly
    // greater.
    const float kill = std::clamp(killRadius, 0.0f, kMaxRadius), hurt = std::clamp(hurtRadius, kill, kMaxRadius);
    // At least 1, so the result still counts as damage.
    if (distance <= kill) return std::max(dm.hp, 1);
    if (distance >= hurt) return 0;
    // With radii 3 and 6 and hurtDamage 60, a distance of 4.5 gives 60 * 1.5 / 3 = 30. The
    // fraction is cut off, so close to the edge the result is 0.
    return static_cast<int>(static_cast<float>(std::max(hurtDamage, 0)) * (hurt - distance) / (hurt - kill));
}

void Blast::Start() {
    const engine::Vec3 centre = transform().position();
    const float reach = std::max(std::clamp(hurtRadius, 0.0f, kMaxRadius), std::clamp(killRadius, 0.0f, kMaxRadius));
    for (DamageManager* dm : engine::findObjectsOfType<DamageManager>()) {
        if (dm->hp <= 0 || dm->npcType == NPCType::Player) continue;
        const Nearest part = nearestPart(*dm, centre);
        const int damage = damageAt(*dm, part.distance);
        // Damage rounded down to nothing brings no push either.
        if (damage <= 0) continue;
        const engine::Vec3 away = part.at - centre;
        const float length = glm::length(away);
        // With the centre inside the zone there is no direction to normalise, so the push goes
        // straight up.
        const engine::Vec3 out = length > 1e-4f ? away / length : engine::Vec3(0, 1, 0);
        // With force 80 and reach 6, a zone 3 away gets 40. The small floor on reach avoids
        // dividing by zero when both radii are 0.
        const float push = force * std::max(0.0f, 1.0f - part.distance / std::max(reach, 1e-3f));
        // Not a head shot: the five-argument form records the death as a body kill.
        dm->ApplyDamage(damage, (out + engine::Vec3(0, 0.5f, 0)) * push, part.zone, part.distance, 1);
        // Shows the health left after the damage above.
        if (dm->healthFiller) dm->healthFiller->setValue(static_cast<float>(dm->hp));
    }
}

LONGSHOT_COMPONENT(Blast) {
    type.field("killRadius", &Blast::killRadius)
        .range(0, kMaxRadius)
        .field("hurtRadius", &Blast::hurtRadius)
        .range(0, kMaxRadius)
        .field("hurtDamage", &Blast::hurtDamage)
        .range(0, 100000)
        .field("force", &Blast::force)
        .range(0, 100000);
}

} // namespace game

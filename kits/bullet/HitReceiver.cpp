/*
 * Finds the character a receiver belongs to and leaves a particle where a bullet struck it.
 * Awake() settles rootObject once, while each OnHit() goes through spawnHitParticle(), which
 * remembers the newest copy.
 */
#include "kits/bullet/HitReceiver.h"

#include "engine/reflect/Registry.h"
#include "engine/runtime/Engine.h"
#include "kits/bullet/HitRoot.h"
#include "kits/core/TemplateSpawner.h"

namespace kits {

void HitReceiver::Awake() {
    // A root assigned beforehand wins over the search.
    if (!rootObject) rootObject = findRootObject();
}

engine::GameObject* HitReceiver::findRootObject() {
    for (engine::Transform* t = &transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (dynamic_cast<const HitRoot*>(c.get())) return &t->gameObject();
    return &transform().root().gameObject();
}

void HitReceiver::OnHit(const engine::RaycastHit& hit, Bullet&) { spawnHitParticle(hit); }

engine::GameObject* HitReceiver::spawnHitParticle(const engine::RaycastHit& hit) {
    const engine::Quat facing = engine::lookRotation(hit.normal);
    engine::GameObject* fx = TemplateSpawner::spawn(hitParticle, hit.point, facing, sticky ? &transform() : nullptr);
    // With no copy made, lastParticle_ keeps pointing at the previous hit's particle.
    if (!fx) return nullptr;
    if (sticky) fx->setName("FX");
    if (particleLifeTime > 0.0f) engine::destroy(fx, particleLifeTime);
    lastParticle_ = fx;
    return fx;
}

LONGSHOT_COMPONENT(HitReceiver) {
    type.field("action", &HitReceiver::action)
        .field("rootObject", &HitReceiver::rootObject)
        .field("hitParticle", &HitReceiver::hitParticle)
        .field("sticky", &HitReceiver::sticky)
        .field("particleLifeTime", &HitReceiver::particleLifeTime);
}

} // namespace kits
